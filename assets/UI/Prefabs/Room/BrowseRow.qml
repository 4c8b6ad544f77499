import QtQuick
import QtQuick.Layouts
import UI.Controls

// A row of the venue list or the room list. Its children lie between the picture and the button.
Panel {
    default property alias details: middle.data
    property alias action: enter.text

    width: parent ? parent.width : 0
    height: 184

    data: [
        Picture { id: icon; objectName: "Icon"; x: 20; y: 20; width: 192; height: 144 },
        RowLayout {
            id: middle

            anchors { left: icon.right; right: enter.left; verticalCenter: parent.verticalCenter; margins: 32 }
            spacing: 32
        },
        Button {
            id: enter

            objectName: "EnterBtn"
            anchors { right: parent.right; rightMargin: 32; verticalCenter: parent.verticalCenter }
            width: 240
        }
    ]
}
