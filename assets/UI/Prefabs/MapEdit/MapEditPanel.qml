import QtQuick
import UI.Controls

Item {
    Rectangle {
        objectName: "MapEditTopMenu"
        width: parent.width
        height: Theme.touch + 2 * Theme.gap
        color: Theme.glass

        Blocker {}
        Header {
            backName: "ExitBtn"
            titleName: "Title"

            Button { objectName: "OptionBtn"; text: "地图属性"; glyph: "edit" }
        }
    }
    Rectangle {
        objectName: "MapEditMenu"
        anchors.bottom: parent.bottom
        width: parent.width
        height: 160
        color: Theme.glass

        Blocker {}
        Row { objectName: "Content"; x: Theme.margin; anchors.verticalCenter: parent.verticalCenter; spacing: Theme.gap }
        Label {
            anchors { right: parent.right; rightMargin: Theme.margin; verticalCenter: parent.verticalCenter }
            horizontalAlignment: Text.AlignRight
            text: "长按元素即可拖动\n单指平移，双指缩放"
            size: Theme.textSmall
            color: Theme.muted
        }
    }
    MapInfoPanel { objectName: "MapInfoPanel"; visible: false; z: 1 }
}
