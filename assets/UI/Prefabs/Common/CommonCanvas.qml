import QtQuick
import UI.Controls

Item {
    Item {
        objectName: "BattlePanel"
        anchors.fill: parent

        MarkupLabel { objectName: "HitInfo"; anchors.centerIn: parent; visible: false; size: Theme.textTitle }
    }

    // It shows during a fight, so it blocks nothing and keeps clear of the player in the middle of the map.
    Panel {
        objectName: "TimeNoticePanel"
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height / 2 - height - 90
        width: 620
        height: Math.max(160, words.height + 2 * Theme.gap)
        visible: false
        color: Theme.glass
        border.color: Theme.accent

        Label {
            objectName: "Counter"
            width: 180
            height: parent.height
            horizontalAlignment: Text.AlignHCenter
            size: Theme.textDisplay
            font.bold: true
            color: Theme.accent
        }
        Column {
            id: words

            anchors { left: parent.left; leftMargin: 180; right: parent.right; rightMargin: Theme.gap }
            anchors.verticalCenter: parent.verticalCenter

            MarkupLabel { objectName: "Title"; width: parent.width; font.bold: true; wrapMode: Text.Wrap }
            MarkupLabel {
                objectName: "Desc"
                width: parent.width
                visible: text !== ""
                size: Theme.textSmall
                color: Theme.muted
                wrapMode: Text.Wrap
            }
        }
    }

    Modal {
        objectName: "ProgressPanel"
        visible: false
        color: Theme.veil

        Panel {
            objectName: "ProgressBarBg"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 96 }
            width: 960
            height: 160
            border.color: Theme.accent

            Item {
                objectName: "DescBg"
                anchors { fill: parent; margins: Theme.gap; bottomMargin: 70 }

                Label { objectName: "desc"; anchors.fill: parent; horizontalAlignment: Text.AlignHCenter }
            }
            Bar {
                objectName: "ProgressBar"
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 34 }
            }
        }
    }

    Modal {
        objectName: "LoadingPanel"
        visible: false
        color: Theme.veil

        Panel {
            anchors { centerIn: parent; verticalCenterOffset: -200 }  // clear of the player on the map
            width: wait.width + 2 * Theme.margin
            height: wait.height + 2 * Theme.margin

            Column {
                id: wait

                anchors.centerIn: parent
                spacing: Theme.gap

                Icon { objectName: "Img"; anchors.horizontalCenter: parent.horizontalCenter; name: "spinner"; size: 128; color: Theme.accent }
                Label { objectName: "Desc"; anchors.horizontalCenter: parent.horizontalCenter; visible: text !== "" }
            }
        }
    }

    UINoticeTip { objectName: "UINoticeTip"; visible: false }
}
