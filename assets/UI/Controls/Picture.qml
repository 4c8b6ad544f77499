import QtQuick

// A picture by its package path, such as "Pics/GameItems/mine.png".
Image {
    property string path

    source: path ? "image://asset/" + path : ""
    fillMode: Image.PreserveAspectFit
    mipmap: true
}
