import QtQuick
import QtQuick.Templates as T
import UI.Controls

Row {
    spacing: Theme.gap

    T.Button {
        id: head

        objectName: "HeadIcon"
        width: 144
        height: width
        opacity: down ? 0.7 : 1
        focusPolicy: Qt.TabFocus

        Rectangle { anchors.fill: parent; radius: width / 2; color: Theme.panel; border { color: head.visualFocus ? Theme.text : Theme.accent; width: 4 } }
        Picture { objectName: "Picture"; anchors { fill: parent; margins: 9 } }
    }
    Column {
        anchors.verticalCenter: parent.verticalCenter

        Row {
            objectName: "Name"

            Label { objectName: "Text"; width: 1000; size: Theme.textTitle; font.bold: true }
        }
        Row {
            objectName: "Index"

            Label { objectName: "Text"; color: Theme.accent }
        }
    }
}
