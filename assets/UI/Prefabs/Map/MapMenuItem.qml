import QtQuick
import UI.Controls

Button {
    width: 280
    height: 120

    Picture { id: picture; objectName: "Icon"; x: Theme.gap; y: 18; width: 84; height: 84 }
    Label {
        objectName: "Title"
        anchors { left: picture.right; right: parent.right; verticalCenter: parent.verticalCenter }
        horizontalAlignment: Text.AlignHCenter
    }
}
