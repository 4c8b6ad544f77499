// Never loaded. It shows the packager the modules that only QML inside C++ sources imports.
import QtQuick
import QtWebView

Item {}
