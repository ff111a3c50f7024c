# Sourced by the global-state checks: reads data object names, one a line, on standard input and
# prints each that is not in the caller's `allowed` array after MESSAGE; fails if any was printed.
#
#   report_unallowed MESSAGE <<< "$found"
report_unallowed() {
  local status=0 name a ok
  while IFS= read -r name; do
    [ -z "$name" ] && continue
    ok=0
    for a in "${allowed[@]}"; do [ "$name" = "$a" ] && ok=1; done
    if [ $ok = 0 ]; then
      echo "$1: $name"
      status=1
    fi
  done
  return $status
}
