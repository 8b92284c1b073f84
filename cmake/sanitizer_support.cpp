// Linked into sanitizer builds only.

// SDL unloads the graphics driver and D-Bus at the end; what their globals still point to would then be reported as
// leaked.
extern "C" int dlclose(void* /*library*/) {
  return 0;
}

// GCC 12's leak checker guesses where the thread-local data of such a library lies, and crashes when the heap happens
// to mislead it.
extern "C" const char* __asan_default_options() {
  return "intercept_tls_get_addr=0";
}
