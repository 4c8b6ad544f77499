import QtQuick
import UI.Controls

Plate {
    id: cell

    // The team that took the point; 0 for none.
    property int team: 0

    width: 252
    height: 68

    Picture { objectName: "Icon"; x: 8; y: 8; width: 52; height: 52 }
    Note {
        objectName: "Name"
        anchors { left: parent.left; leftMargin: 66; right: state.left; rightMargin: 4 }
        height: 48
        font.bold: true
    }
    Note {
        id: state

        objectName: "State"
        anchors { right: parent.right; rightMargin: 12 }
        height: 48
        color: Theme.teamColor(cell.team)
    }
    Item {
        objectName: "ProgressBg"
        anchors { fill: parent; leftMargin: 66; topMargin: 48; margins: 10 }

        Bar { objectName: "ProgressBar"; anchors.fill: parent }
    }
}
