import QtQuick
import QtQuick.Layouts
import UI.Controls

Rectangle {
    property alias nameColor: name.color

    width: parent ? parent.width : 0
    height: 88
    radius: Theme.radius
    color: Theme.raised

    RowLayout {
        anchors { fill: parent; leftMargin: 12; rightMargin: 20 }
        spacing: 12

        Picture { objectName: "Icon"; Layout.preferredWidth: 72; Layout.preferredHeight: 72 }
        Label { id: name; objectName: "Name"; Layout.fillWidth: true; maximumLineCount: 1 }
        Icon { visible: owner.text !== ""; name: "crown"; color: Theme.accent; size: 36 }
        Label { id: owner; objectName: "Owner"; color: Theme.accent; size: Theme.textSmall }
        Label { objectName: "Index"; Layout.minimumWidth: 44; horizontalAlignment: Text.AlignRight; font.bold: true }
        Label { text: "号"; color: Theme.muted; size: Theme.textSmall }
    }
}
