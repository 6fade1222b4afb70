// Under AddressSanitizer (the asan preset), leak checking is off for the programs that open GL
// contexts (tests/CMakeLists.txt adds this file to them): the GL
// driver (Mesa, loaded and unloaded by SDL for every offscreen context) leaves small
// allocations behind that cannot be told apart by their stacks once the driver is unloaded.
// Memory errors are still caught. Without the sanitizer this function is never called.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }
