import QtQuick

// The top of a card: its title, and a close button if that is given a name.
Item {
    property alias title: heading.text
    property alias titleName: heading.objectName
    property alias closeName: close.objectName
    property int inset: Theme.margin

    width: parent.width
    height: 128

    Label {
        id: heading

        anchors { fill: parent; leftMargin: parent.inset; rightMargin: close.visible ? parent.height : parent.inset }
        size: Theme.textTitle
        font.bold: true
    }
    Button {
        id: close

        anchors { right: parent.right; rightMargin: y; verticalCenter: parent.verticalCenter }
        visible: objectName !== ""
        glyph: "close"
        flat: true
    }
    Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 2; color: Theme.line; antialiasing: true }
}
