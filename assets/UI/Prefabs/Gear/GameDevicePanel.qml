import QtQuick
import UI.Controls

// The gear's modules: an icon that shows the link, and the battery below it.
Panel {
    id: block

    // Larger and with the modules' names, for the device screens.
    property bool detailed: false

    component Module: Column {
        property alias glyph: icon.name
        property alias title: heading.text
        property alias value: level.text

        width: block.detailed ? 180 : 96
        spacing: block.detailed ? 6 : 0

        Label {
            id: heading

            anchors.horizontalCenter: parent.horizontalCenter
            visible: block.detailed
            size: Theme.textSmall
            color: Theme.muted
        }
        Icon {
            id: icon

            objectName: "Icon"
            anchors.horizontalCenter: parent.horizontalCenter
            size: block.detailed ? 72 : 52
            color: Theme.muted
        }
        MarkupLabel {
            id: level

            objectName: "State"
            anchors.horizontalCenter: parent.horizontalCenter
            size: block.detailed ? Theme.textBody : Theme.textSmall
            text: "--"
        }
    }

    objectName: "GameDevicePanel"
    implicitWidth: modules.width + 36
    implicitHeight: detailed ? 224 : 120
    color: detailed ? Theme.panel : Theme.glass

    Row {
        id: modules

        objectName: "Menu2"
        anchors.centerIn: parent

        Module { objectName: "Device0"; glyph: "module-helmet"; title: "头盔" }
        Module { objectName: "Device1"; glyph: "module-vest"; title: "马甲" }
        Module { objectName: "Device2"; glyph: "module-gun"; title: "锁枪器" }
        Module { objectName: "Device3"; glyph: "pin"; title: "定位"; value: "GPS" }
    }
}
