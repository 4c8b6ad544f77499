import QtQuick

// A scrolling column, "Content", for a RowList or for fixed children. Its rows take their parent's width.
Scroller {
    id: view

    default property alias rows: column.data
    property alias spacing: column.spacing
    property string emptyText
    // While the rows are being fetched, it does not claim that there are none.
    property bool loading: false

    contentHeight: column.height

    flickableData: [
        Column {
            id: column

            objectName: "Content"
            width: view.rowWidth
            spacing: 16
        },
        Label {
            width: view.width
            height: view.height
            visible: column.children.length === 0
            horizontalAlignment: Text.AlignHCenter
            text: view.loading ? "正在加载…" : view.emptyText
            color: Theme.muted
        }
    ]
}
