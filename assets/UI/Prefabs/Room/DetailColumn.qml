import QtQuick
import QtQuick.Layouts

// Columns share their row's width by `share`, whatever their texts, so that they line up from row to row.
ColumnLayout {
    property int share

    Layout.fillWidth: true
    Layout.preferredWidth: share
    spacing: 12
}
