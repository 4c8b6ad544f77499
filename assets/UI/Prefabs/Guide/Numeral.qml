import QtQuick
import UI.Controls

// Ties a place in a picture to a line of text.
Rectangle {
    property alias text: digit.text

    width: 56
    height: width
    radius: width / 2
    color: Theme.accent
    border { color: Theme.backdrop; width: 3 }

    Label { id: digit; anchors.centerIn: parent; size: Theme.textSmall; font.bold: true; color: Theme.accentText }
}
