#include <gtest/gtest.h>

#include <QCoreApplication>

// Qt's libraries are not instrumented, so the sanitizer sees their allocations but not their locks. A slot object
// that Qt's connect template allocates here may be freed by Qt on its network thread, under Qt's own reference count.
extern "C" const char* __tsan_default_suppressions() {
    return "called_from_lib:libQt6Core.so\n"
           "called_from_lib:libQt6Network.so\n"
           "race:QObject::connect\n";
}

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    qputenv("QT_NO_GLIB", "1");  // or GLib would need the same suppression
    const QCoreApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
