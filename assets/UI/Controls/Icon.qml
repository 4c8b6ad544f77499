import QtQuick
import QtQuick.Layouts

// A glyph of Pics/Icons in one colour.
Picture {
    property string name
    property color color: Theme.text
    property int size: 48

    path: name ? "Pics/Icons/" + name + ".png?" + String(color).slice(1) : ""
    width: size
    height: size
    // Made at the size it is drawn, it needs no mipmaps.
    sourceSize: Qt.size(size, size)
    mipmap: false
    Layout.preferredWidth: size
    Layout.preferredHeight: size
}
