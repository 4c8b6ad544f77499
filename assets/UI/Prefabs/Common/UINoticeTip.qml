import QtQuick
import UI.Controls

Modal {
    component Place: Item {
        property alias primary: button.primary

        width: 280
        height: Theme.touchFight  // a tip can open in the middle of a fight

        Button { id: button; objectName: "Button"; anchors.fill: parent }
    }

    Panel {
        id: card

        objectName: "BgRoot"
        anchors.centerIn: parent
        width: 1000
        height: content.height + 170

        Item {
            objectName: "BgParent"
            width: parent.width
            height: 120

            Label {
                objectName: "WinTitle"
                anchors { fill: parent; leftMargin: Theme.margin; rightMargin: Theme.margin }
                horizontalAlignment: Text.AlignHCenter
                size: Theme.textTitle
                font.bold: true
            }
            Rectangle { y: parent.height - 2; width: parent.width; height: 2; color: Theme.line }
        }
    }

    Column {
        id: content

        objectName: "ContentRoot"
        anchors { left: card.left; right: card.right; bottom: card.bottom; margins: Theme.margin }

        MarkupLabel {
            objectName: "NoticeInfo"
            width: parent.width
            topPadding: 64
            bottomPadding: 64
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            maximumLineCount: 9
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.gap

            Place { id: first; objectName: "ButtonOne"; primary: true }
            Place { objectName: "ButtonTwo"; primary: !first.visible }
            Place { objectName: "ButtonThree" }
        }
    }
}
