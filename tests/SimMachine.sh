#!/usr/bin/env bash
# Checks that the simulated machine has one reset: every writable data object of the machine is
# a part made by sim::MachinePart, which joins sim::ResetMachine as it is made, or one of the
# exceptions below. A singleton of the machine made any other way would be left out of the
# reset, so it fails here. The machine is the devices (all of libvyxsim) and the platform's
# simulated backends (the platform library's objects built from a *Sim.cpp, and any object
# whose name says Sim).
#
#   tests/SimMachine.sh LIBVYXSIM PLATFORM_LIBRARY
set -euo pipefail

# Exceptions, each for its reason:
allowed=(
  'sim::(anonymous namespace)::parts()::list'          # the reset's own list of the parts
  'sim::BuiltInStations()::lineup'                     # a constant table, built once
  'platform::(anonymous namespace)::running()::list'   # the simulated wave inputs recording now:
                                                       # their owners stop them, not the reset
)

# Writable data objects, as "member<TAB>name" (member: the archive's object file, if any).
objects() {
  objdump -t -C "$@" |
    awk -F'\t' '
      /^[^ \t]+\.o:[ \t]+file format/ { member = $1; sub(/:.*/, "", member); next }
      $1 ~ / O / && $1 ~ /[ .](bss|data)/ && $1 !~ /\.data\.rel\.ro/ {
        name = $2; sub(/^[0-9a-f]+ +/, "", name); print member "\t" name }'
}

found=$(
  {
    objects "$1"
    objects "$2" | awk -F'\t' '$1 ~ /Sim[A-Za-z]*\.cpp\.o$/ || $2 ~ /Sim/'
  } | cut -f2 |
    grep -v -e '^guard variable for ' -e '^\.hidden ' -e '^DW\.ref\.' -e '^QtPrivate::' \
            -e '__asan' -e '__odr_asan' -e '__ubsan' -e '__sancov' -e '__gcov' -e '__llvm' \
            -e '^\.L' -e '^completed\.0$' -e '^__TMC_END__$' -e '^__dso_handle$' \
            -e '^sim::MachinePart<.*>()::part$' |
    sort -u
)

source "$(dirname "$0")/AllowedGlobals.sh"
report_unallowed "outside the simulated machine's one reset (not a sim::MachinePart)" <<< "$found"
