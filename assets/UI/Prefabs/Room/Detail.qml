import QtQuick
import QtQuick.Layouts
import UI.Controls

// One text of a row, "Value", behind a glyph or a caption. Without either it is the row's title.
RowLayout {
    id: detail

    property string glyph
    property string caption
    readonly property bool isTitle: !glyph && !caption
    property color ink: isTitle ? Theme.text : Theme.muted

    spacing: 12

    Icon { visible: name !== ""; name: detail.glyph; color: detail.ink; size: 36 }
    Label { visible: text !== ""; text: detail.caption; color: Theme.muted; size: Theme.textSmall }
    Label {
        objectName: "Value"
        Layout.fillWidth: true
        color: detail.ink
        size: detail.isTitle ? Theme.textHeading : Theme.textSmall
        font.bold: detail.isTitle
        maximumLineCount: 1
    }
}
