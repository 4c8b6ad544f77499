import QtQuick
import UI.Controls

// A dialog around a list that the web service fills, with room above it for column headings.
LobbyDialog {
    id: dialog

    property alias loading: list.loading
    property alias emptyText: list.emptyText
    property int headingHeight: 0

    Item {
        objectName: "FriendListPanel"
        anchors { fill: parent; topMargin: dialog.headingHeight }

        ScrollList { id: list; objectName: "Viewport"; anchors.fill: parent; spacing: 12 }
    }
}
