// A shared library that registers itself as RegisterServer expects: it counts the calls of its
// registration entry, for the test that loaded it to read.
extern "C" {

__attribute__((visibility("default"))) int registerCalls = 0;

__attribute__((visibility("default"))) int DllRegisterServer() {
  ++registerCalls;
  return 0;
}

}  // extern "C"
