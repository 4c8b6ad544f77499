import QtQuick

// A scrolling column, "Content", for a RowList or for fixed children. Its rows take their parent's width.
Scroller {
    id: view

    default property alias rows: column.data
    property alias spacing: column.spacing
    property alias emptyText: empty.text

    contentHeight: column.height

    flickableData: [
        Column {
            id: column

            objectName: "Content"
            width: view.width
            spacing: 16
        },
        Label {
            id: empty

            width: view.width
            height: view.height
            visible: column.children.length === 0
            horizontalAlignment: Text.AlignHCenter
            color: Theme.muted
        }
    ]
}
