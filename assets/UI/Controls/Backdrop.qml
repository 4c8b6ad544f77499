import QtQuick

// What lies behind the screens outside a match.
Rectangle {
    anchors.fill: parent
    color: Theme.backdrop

    Picture {
        anchors.fill: parent
        path: "Pics/Common/contours.png"
        fillMode: Image.PreserveAspectCrop
        mipmap: false
    }
}
