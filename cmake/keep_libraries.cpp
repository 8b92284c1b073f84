// Linked into sanitizer builds only. SDL unloads the graphics driver and D-Bus at the end; what their globals still
// point to would then be reported as leaked.
extern "C" int dlclose(void* /*library*/) {
  return 0;
}
