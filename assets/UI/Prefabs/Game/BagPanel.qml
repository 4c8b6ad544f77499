import QtQuick
import UI.Controls

ItemTray {
    id: bag

    title: "道具包"
    width: 460
    height: listBottom + (operate.visible ? operate.height + 14 : 4)

    Note { anchors.horizontalCenter: parent.horizontalCenter; y: 64; visible: bag.empty; text: "道具包是空的"; color: Theme.muted }
    Row {
        id: operate

        objectName: "Operate"
        x: 10
        y: bag.listBottom + 4
        height: Theme.touchFight
        spacing: 12
        visible: false

        Button { id: use; objectName: "Use"; width: 214; height: parent.height; primary: true; text: "使用" }
        Button { objectName: "Drop"; width: use.visible ? 214 : 440; height: parent.height; danger: true; text: "丢弃" }
    }
}
