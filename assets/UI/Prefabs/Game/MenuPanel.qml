import QtQuick
import UI.Controls

// The menu button, and below it the latest position fix with the choice of its source.
Item {
    property alias showsGps: gps.visible

    width: 420
    height: gps.y + gps.height

    ToolButton { objectName: "MenuBtn"; anchors.right: parent.right; glyph: "menu"; caption: "菜单" }
    Plate {
        id: gps

        anchors.right: parent.right
        y: Theme.touchFight + 12
        width: fix.visible ? parent.width : toggle.width + 32
        height: Theme.touch

        Item {
            objectName: "GpsState"
            x: 16

            MarkupLabel {
                id: fix

                objectName: "Value"
                width: 190
                height: gps.height
                size: Theme.textSmall
                lineHeight: 0.9
                text: "等待定位…"
                color: Theme.muted
            }
        }
        Toggle { id: toggle; objectName: "Toggle"; anchors { right: parent.right; rightMargin: 16 } text: "装备定位"; size: Theme.textSmall }
    }
}
