// Linked into every program of a sanitizer build. System libraries keep some allocations for the life
// of the process (font configuration caches, the message-bus connection SDL's video start opens); they are
// not ours to free, so the leak checker skips them.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n"
         "leak:libdbus-1.so\n";
}
