import QtQuick
import QtQuick.Layouts
import UI.Controls

// It looks like a FormDialog, but its card and its content are found side by side.
Modal {
    component Place: Item {
        property alias primary: button.primary

        implicitWidth: 1
        implicitHeight: Theme.touchFight  // a tip can open in the middle of a fight
        Layout.fillWidth: true

        Button { id: button; objectName: "Button"; anchors.fill: parent }
    }

    Panel {
        id: card

        objectName: "BgRoot"
        anchors.centerIn: parent
        width: 1000
        height: bar.height + content.height + Theme.margin

        TitleBar { id: bar; objectName: "BgParent"; titleName: "WinTitle" }
    }
    Column {
        id: content

        objectName: "ContentRoot"
        anchors { left: card.left; right: card.right; bottom: card.bottom; margins: Theme.margin }

        MarkupLabel {
            objectName: "NoticeInfo"
            width: parent.width
            topPadding: Theme.margin
            bottomPadding: Theme.margin
            wrapMode: Text.Wrap
            maximumLineCount: 9
        }
        RowLayout {
            width: parent.width
            spacing: Theme.gap
            layoutDirection: Qt.RightToLeft

            Place { id: first; objectName: "ButtonOne"; primary: true }
            Place { objectName: "ButtonTwo"; primary: !first.visible }
            Place { objectName: "ButtonThree" }
        }
    }
}
