import QtQuick
import QtQuick.Layouts
import UI.Controls

Item {
    Rectangle {
        objectName: "MapEditTopMenu"
        width: parent.width
        height: 136
        color: Theme.glass

        Blocker {}
        RowLayout {
            anchors { fill: parent; leftMargin: Theme.margin; rightMargin: Theme.margin }
            spacing: Theme.gap

            Button { objectName: "ExitBtn"; text: "退出"; glyph: "back" }
            Label { objectName: "Title"; Layout.fillWidth: true; size: Theme.textTitle; font.bold: true }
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
