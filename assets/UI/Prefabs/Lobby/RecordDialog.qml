import QtQuick
import UI.Controls

// A dialog around a list that the web service fills, with room above it for column headings.
LobbyDialog {
    id: dialog

    property bool loading: false
    property string emptyText
    property int headingHeight: 0

    Item {
        objectName: "FriendListPanel"
        anchors { fill: parent; topMargin: dialog.headingHeight }

        ScrollList { objectName: "Viewport"; anchors.fill: parent; spacing: 12; emptyText: dialog.loading ? "正在加载…" : dialog.emptyText }
    }
}
