import QtQuick

// The space under a Header.
Item {
    anchors { fill: parent; margins: Theme.margin; topMargin: Theme.touch + 2 * Theme.gap }
}
