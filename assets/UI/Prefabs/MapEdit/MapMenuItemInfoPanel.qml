import QtQuick
import QtQuick.Layouts
import UI.Controls

// It leaves the element menu free, so that another kind can be chosen.
Modal {
    anchors.bottomMargin: 160

    Panel {
        objectName: "Center"
        anchors.centerIn: parent
        width: 1000
        height: 440

        Item {
            id: item

            objectName: "Item"
            x: Theme.margin
            y: Theme.margin
            width: 200
            height: 200

            Picture { objectName: "Icon"; anchors.fill: parent }
        }
        Column {
            anchors { left: item.right; right: parent.right; margins: Theme.margin; verticalCenter: item.verticalCenter }
            spacing: 8

            Label { objectName: "Title"; size: Theme.textTitle; font.bold: true }
            Label { objectName: "Desc"; width: parent.width; wrapMode: Text.Wrap }
            Label { text: "添加到地图原点后，长按拖到需要的位置"; size: Theme.textSmall; color: Theme.muted }
        }
        RowLayout {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.margin }
            spacing: Theme.gap

            Button { objectName: "Select"; Layout.fillWidth: true; text: "添加"; primary: true }
            Button { objectName: "Cancel"; Layout.fillWidth: true; text: "取消" }
        }
    }
}
