import QtQuick
import QtQuick.Layouts

// The two buttons that end a form. The one that goes ahead is always on the right.
Item {
    property alias yes: yes
    property alias no: no

    implicitHeight: Theme.touch
    Layout.fillWidth: true

    Button { id: no; width: (parent.width - Theme.gap) / 2; height: parent.height; text: "取消" }
    Button { id: yes; anchors.right: parent.right; width: no.width; height: parent.height; text: "确定"; primary: true }
}
