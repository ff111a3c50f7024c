// The fonts of every test program and of every program it starts: only the faces named in
// tests/fonts/fonts.conf, so that a test that compares pixels or measures text gets the same
// verdict on every machine, whatever font packages it carries. Set by the test main itself, not
// by ctest, so that a test program started by hand draws the same pixels. Included once by each
// test main; VYX_TEST_MACHINE_FONTS=1 leaves the machine's fonts in place (scripts/stress-test.sh
// --machine-fonts), to find a font dependence before a user meets it.
#pragma once

#include <cstdlib>
#include <cstring>

namespace testing_support {

// Before anything loads fontconfig: it reads its configuration once, at the first font lookup.
inline void PinTestFonts() {
  const char* machine = std::getenv("VYX_TEST_MACHINE_FONTS");
  if (machine && *machine && std::strcmp(machine, "0") != 0) return;
  setenv("FONTCONFIG_FILE", VYX_TEST_FONTCONFIG, 1);
}

}  // namespace testing_support
