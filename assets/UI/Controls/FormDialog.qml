import QtQuick
import QtQuick.Layouts

// A dialog as tall as its children, which it lays out in a column.
Dialog {
    default property alias lines: column.data
    property int cardWidth: 900

    cardSize: Qt.size(cardWidth, column.height + trim)
    content: ColumnLayout { id: column; width: parent.width; spacing: Theme.gap }
}
