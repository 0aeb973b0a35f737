// Leaks the sanitizer may ignore in the test programs: only inside system libraries, never
// in our code. SDL opens a dbus connection when its video starts; libdbus keeps a read buffer
// of that connection after SDL closes it, and frees it nowhere.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libdbus-1.so\n";
}
