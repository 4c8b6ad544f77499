import QtQuick
import UI.Controls

// A ReuseScrollView along each axis, for the gallery and the tests.
Backdrop {
    component Window: Panel {
        property alias name: scroller.objectName

        Scroller { id: scroller; anchors.fill: parent; anchors.margins: Theme.gap }
    }

    Window {
        id: column

        name: "Vertical"
        anchors { left: parent.left; top: parent.top; bottom: parent.bottom; margins: Theme.margin }
        width: 560
    }
    Window {
        name: "Horizontal"
        anchors { left: column.right; right: parent.right; verticalCenter: parent.verticalCenter; margins: Theme.margin }
        height: 320
    }
}
