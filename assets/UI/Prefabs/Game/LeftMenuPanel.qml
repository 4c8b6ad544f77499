import QtQuick
import UI.Controls

Column {
    spacing: 12

    ToolButton {
        objectName: "AliveTool"
        captionName: "Text"
        glyph: "flag"
        caption: "准备"
        primary: tip.text !== ""

        Plate {
            x: parent.width + 12
            width: tip.width + 32
            height: 56
            visible: tip.text !== ""
            border.color: Theme.accent

            Note { id: tip; objectName: "tip"; anchors.centerIn: parent; color: Theme.accent }
        }
    }
    ToolButton { objectName: "Bag"; captionName: "Name"; glyph: "backpack"; caption: "道具包" }
    ToolButton { objectName: "DetectMine"; glyph: "radar"; caption: "探雷" }
    HoldButton { objectName: "MineTool"; glyph: "spade"; caption: "排雷" }
    HoldButton { objectName: "C4Point"; glyph: "bomb"; caption: "埋包" }
    HoldButton { objectName: "ClearC4"; glyph: "cutter"; caption: "拆包" }
    HoldButton { objectName: "RealiveCard"; glyph: "rescue"; caption: "救援" }

    // The amber rim marks a tool that works only while it is held.
    component HoldButton: ToolButton {
        Panel { anchors.fill: parent; color: "transparent"; border { color: Theme.accent; width: parent.down ? 8 : 3 } }
    }
}
