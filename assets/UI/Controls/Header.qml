import QtQuick
import QtQuick.Layouts

// The top bar of a full screen: the way back, the title, then any children at the right.
RowLayout {
    property alias title: heading.text
    property alias titleName: heading.objectName
    property alias backName: back.objectName
    property alias hasBack: back.visible

    anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.margin; topMargin: Theme.gap }
    height: Theme.touch
    spacing: Theme.gap

    Button { id: back; glyph: "back"; visible: objectName !== "" }
    Label { id: heading; Layout.fillWidth: true; size: Theme.textTitle; font.bold: true }
}
