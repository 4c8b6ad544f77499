import QtQuick
import UI.Controls

// It lies at the right end of the screen's header.
Row {
    property alias hint: field.placeholderText
    property alias inputMethodHints: field.inputMethodHints

    objectName: "SearchPanel"
    anchors { right: parent.right; top: parent.top; rightMargin: Theme.margin; topMargin: Theme.gap }
    spacing: Theme.gap

    InputField { id: field; objectName: "InputField"; width: 520; glyph: "search" }
    Button { objectName: "SearchBtn"; text: "搜索" }
}
