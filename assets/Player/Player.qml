import QtQuick

Avatar {
    isLocal: true

    Item { objectName: "Camera" }
}
