import QtQuick
import UI.Controls
import "../Gear"

// The heads-up display. Every panel has a place of its own at the edge of a 1920 x 1080 canvas, so that nothing
// overlaps with all of them showing; the joystick's is x 375 to 625 at the bottom, and the overlay's countdown notice
// lies just above the centre. Only the team list, the dialogs and the result sheets cover other things.
Item {
    Item {
        id: hud

        readonly property int edge: 16
        readonly property int gap: 12
        readonly property bool hasScores: allPlayers.visible || group.visible || round.visible
        readonly property bool hasSheet: hasScores || person.visible

        objectName: "GamePanel"
        anchors.fill: parent

        Sight { objectName: "Background"; anchors.fill: parent; bullets: worn.bullets }

        // Left
        PlayerInfo { objectName: "PlayerInfo"; x: hud.edge; y: hud.edge }
        LeftMenuPanel { id: tools; objectName: "LeftMenuPanel"; x: hud.edge; y: 256 }
        BagPanel { objectName: "BagPanel"; x: tools.x + tools.width + hud.gap; y: tools.y + 66; visible: false }
        StayStatePanel {
            objectName: "StayStatePanel"
            anchors { left: parent.left; bottom: parent.bottom; margins: hud.edge }
            visible: false
        }

        // Middle
        TopBannerPanel { id: banner; objectName: "TopBannerPanel"; anchors.horizontalCenter: parent.horizontalCenter; y: hud.edge }
        ItemStatePanel {
            id: strip

            objectName: "ItemStatePanel"
            anchors { horizontalCenter: parent.horizontalCenter; top: banner.bottom; topMargin: 6 }
        }
        GameMsgPanel {
            objectName: "GameMsgPanel"
            anchors { horizontalCenter: parent.horizontalCenter; top: strip.bottom; topMargin: 6 }
            visible: false
        }
        TimeCountPanel {
            objectName: "TimeCountPanel"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: action.top; bottomMargin: hud.gap }
            visible: false
        }
        StateProgressPanel {
            id: action

            objectName: "StateProgressPanel"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: worn.top; bottomMargin: hud.gap }
            visible: false
        }
        BottomPanel {
            id: worn

            objectName: "BottomPanel"
            anchors { bottom: parent.bottom; bottomMargin: hud.edge }
            x: Math.max(640, (parent.width - width) / 2)
        }

        // Right
        Row {
            anchors { right: menu.right; rightMargin: Theme.touchFight + hud.gap; top: menu.top }
            spacing: hud.gap

            ToolButton { objectName: "DebugBtn"; glyph: "wrench"; caption: "调试" }
            ToolButton { objectName: "CenterCamera"; glyph: "locate"; caption: "居中" }
            Item {
                objectName: "GameGroupPanel"
                width: Theme.touchFight
                height: Theme.touchFight

                ToolButton { objectName: "GroupBtn"; glyph: "team"; caption: "队伍" }
            }
        }
        // Above the death notice stay the menu, which may be a dead player's only way out, the position and the log,
        // which that player follows until the round ends. The last two give way to the scores at its end.
        MenuPanel {
            id: menu

            objectName: "MenuPanel"
            anchors { right: parent.right; top: parent.top; margins: hud.edge }
            z: roleState.visible ? 2 : 0
            showsGps: !hud.hasScores
        }
        GameDevicePanel { objectName: "GameDevicePanel"; anchors { right: menu.right; top: menu.bottom; topMargin: hud.gap } }
        ItemTray {
            objectName: "ItemListPanel"
            anchors { right: menu.right; bottom: log.top; bottomMargin: 8 }
            title: "附近物品 · 点击拾取"
            visible: false
        }
        MsgListPanel {
            id: log

            objectName: "MsgListPanel"
            anchors { right: parent.right; bottom: parent.bottom; margins: hud.edge }
            z: roleState.visible ? 2 : 0
            // Gone under the team list and the scores, below which half a line would show.
            opacity: team.visible || hud.hasScores ? 0 : 1
        }
        TeammateStatePanel {
            id: team

            objectName: "TeammateStatePanel"
            anchors { right: menu.right; top: menu.top; topMargin: Theme.touchFight + hud.gap; bottom: worn.top; bottomMargin: hud.gap }
            visible: false
        }

        // Above the display and the joystick
        Modal { z: 1; visible: hud.hasSheet && !roleState.visible }
        RoleStatePanel {
            id: roleState

            objectName: "RoleStatePanel"
            z: 1
            visible: false
            kept: log.width + hud.gap
        }
        Row {
            anchors { centerIn: parent; verticalCenterOffset: -86 }
            z: 3
            spacing: Theme.gap

            GamePlayerResult { id: allPlayers; objectName: "GamePlayerResult"; visible: false }
            Column {
                spacing: Theme.gap

                PersonResult { id: person; objectName: "PersonResult"; visible: false }
                ScoreSheet { id: group; objectName: "GroupResult"; title: "团队比分"; visible: false }
                ScoreSheet { id: round; objectName: "RoundResult"; title: "回合比分"; visible: false }
            }
        }
        GamePopPanel { objectName: "GamePopPanel"; z: 4; visible: false }
        DebugPanel { objectName: "DebugPanel"; anchors.fill: parent; z: 4; visible: false }
        ChangeDevicePanel { objectName: "ChangeDevicePanel"; anchors.fill: parent; z: 4; visible: false }
    }
}
