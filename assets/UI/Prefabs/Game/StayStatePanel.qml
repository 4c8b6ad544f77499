import QtQuick
import UI.Controls

Plate {
    id: panel

    // The team that holds the point; 0 for none.
    property int team: 0

    component Phase: Item {
        property alias text: label.text
        property alias tint: bar.fillColor

        width: parent.width
        height: 42

        Note { id: label; height: parent.height; color: Theme.muted }
        Bar {
            id: bar

            objectName: "ProgressBar"
            anchors { left: parent.left; leftMargin: 74; right: parent.right; verticalCenter: parent.verticalCenter }
        }
    }

    width: 340
    height: 200
    border.color: team ? Theme.teamColor(team) : Theme.line

    Item {
        objectName: "Title"
        anchors { left: parent.left; right: parent.right; margins: 16 }
        y: 8
        height: 52

        Icon { anchors.verticalCenter: parent.verticalCenter; name: "flag"; size: 38; color: Theme.accent }
        Label { objectName: "Text"; anchors { fill: parent; leftMargin: 50 } font.bold: true }
    }
    Column {
        objectName: "RedState"
        anchors { left: parent.left; right: parent.right; margins: 16 }
        y: 60

        Note { objectName: "GroupName"; width: parent.width; height: 44; color: Theme.teamColor(panel.team); font.bold: true }
        Phase { objectName: "ProgressPrepare"; text: "准备"; tint: Theme.accent }
        Phase { objectName: "ProgressStay"; text: "占领"; tint: Theme.teamColor(panel.team) }
    }
}
