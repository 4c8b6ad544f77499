// Read by the sanitizer runtimes of every program that links the harness.

// Qt's software renderer keeps its textures to the end, as do fontconfig and libdbus their caches. A Java
// machine is never taken down.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:QSGTexture::QSGTexture\n"
           "leak:libfontconfig\n"
           "leak:libjvm.so\n"
           "leak:Java_java_util_zip\n"
           "leak:libdbus-1\n";
}
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
extern "C" const char* __ubsan_default_options() { return "print_stacktrace=1"; }
extern "C" const int skirmishSanitizerSettings = 1;
