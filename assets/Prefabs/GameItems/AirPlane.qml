import UI.Controls

MapObject {
    id: plane

    // It points east, and is turned to its course.
    Picture {
        objectName: "icon"
        path: "Pics/GameItems/AirPlane.png"
        anchors.centerIn: parent
        width: 9 * plane.metre
        height: width
    }
}
