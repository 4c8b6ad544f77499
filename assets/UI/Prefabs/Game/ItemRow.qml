import QtQuick
import UI.Controls

// An item in the pick list or the bag. The words under its name say what its kind does.
Button {
    id: row

    property bool selected: false

    component Trait: Note { visible: false; color: row.selected ? row.ink : Theme.muted }

    width: parent.width
    height: 100
    flat: true
    primary: selected

    contentItem: Item {
        Picture { objectName: "Icon"; x: 10; y: 10; width: 80; height: 80 }
        Column {
            anchors { left: parent.left; leftMargin: 104; right: parent.right; rightMargin: 48 }
            anchors.verticalCenter: parent.verticalCenter

            Label { objectName: "Name"; width: parent.width; height: 46; color: row.ink; font.bold: true }
            Row {
                spacing: 12

                Trait { objectName: "defense"; text: "减少伤害" }
                Trait { objectName: "endurance"; text: "消耗耐久" }
                Trait { objectName: "capacity"; text: "扩充容量" }
                Trait { objectName: "signal"; text: "恢复信号" }
                Trait { objectName: "time"; text: "逐步生效" }
                Trait { objectName: "damage"; text: "杀伤" }
                Trait { objectName: "radius"; text: "范围" }
                Trait { objectName: "useTime"; text: "延时" }
                Trait { objectName: "clearTime"; text: "可排" }
                Trait { objectName: "value"; text: "恢复血量" }
                Trait { objectName: "duration"; text: "逐步生效" }
                Trait { objectName: "mineTime"; text: "定时引爆" }
            }
        }
    }
}
