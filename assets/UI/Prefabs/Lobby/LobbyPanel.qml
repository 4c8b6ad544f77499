import QtQuick
import QtQuick.Layouts
import UI.Controls
import "../Mail"

Item {
    component MenuButton: Button {
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.preferredWidth: 1
    }

    // The portrait also closes the totals, so it stays above them.
    ProfilePanel { id: profile; objectName: "ProfilePanel"; x: Theme.margin; y: 36; z: totals.visible ? 1 : 0 }

    Button {
        objectName: "mapBtn"
        anchors { right: parent.right; rightMargin: Theme.margin; verticalCenter: profile.verticalCenter }
        text: "地图管理"
        glyph: "map"
        size: Theme.textSmall
        flat: true
    }

    FieldPoster { anchors { left: bottomMenu.left; right: rightMenu.left; top: rightMenu.top; bottom: rightMenu.bottom; rightMargin: Theme.gap } }

    Item {
        id: rightMenu

        objectName: "LobbyRightPanel"
        anchors { right: bottomMenu.right; top: profile.bottom; bottom: bottomMenu.top; topMargin: 36; bottomMargin: Theme.gap }
        width: 592

        ColumnLayout {
            objectName: "Menu"
            anchors.fill: parent
            spacing: Theme.gap

            MenuButton { objectName: "AreaBtn"; Layout.preferredHeight: 300; text: "开始对战"; glyph: "target"; size: 72; primary: true }
            MenuButton { objectName: "DeviceBtn"; Layout.preferredHeight: 190; text: "连接设备"; glyph: "bluetooth"; size: Theme.textTitle }
            RowLayout {
                Layout.preferredHeight: 128
                spacing: Theme.gap

                MenuButton { objectName: "ManualBtn"; text: "游戏手册"; glyph: "book" }
                MenuButton { objectName: "ClearCacheBtn"; text: "清除缓存"; glyph: "trash" }
            }
        }
    }

    Item {
        id: bottomMenu

        objectName: "LobbyBottomPanel"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.margin }
        height: 128

        RowLayout {
            objectName: "Menu"
            anchors.fill: parent
            spacing: Theme.gap

            MenuButton { objectName: "rankBtn"; text: "排行榜"; glyph: "trophy" }
            MenuButton { objectName: "BattInfoBtn"; text: "战绩"; glyph: "clock" }
            MenuButton { objectName: "friendBtn"; text: "好友"; glyph: "team" }
            MenuButton { objectName: "mailBtn"; text: "邮件"; glyph: "mail" }
            MenuButton { objectName: "propsBtn"; text: "道具"; glyph: "box" }
            MenuButton { objectName: "ruleBtn"; text: "规则"; glyph: "rules" }
        }
    }

    FriendPanel { objectName: "FriendPanel" }
    RankPanel { objectName: "RankPanel" }
    RecordDialog { objectName: "BattleRecordPanel"; title: "战绩"; emptyText: "暂时没有对战记录" }
    MailPanel { objectName: "MailPanel" }
    ManualPanel { objectName: "ManualPanel" }
    PersonCenterPanel { id: totals; objectName: "PersonCenterPanel" }
}
