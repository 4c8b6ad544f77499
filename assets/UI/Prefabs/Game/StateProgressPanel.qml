import QtQuick
import UI.Controls

Plate {
    width: 560
    height: 80
    border.color: Theme.accent

    Label { objectName: "Tip"; x: Theme.gap; width: 130; height: parent.height; font.bold: true }
    Item {
        objectName: "ProgressBg"
        anchors { fill: parent; margins: Theme.gap; leftMargin: 160 }

        Bar { objectName: "ProgressBar"; anchors.fill: parent }
    }
}
