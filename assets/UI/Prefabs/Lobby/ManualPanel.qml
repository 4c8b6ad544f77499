import QtQuick
import UI.Controls
import "../Guide"

// Its children are the pages, and nothing else.
Item {
    component ManualPage: LobbyDialog {
        id: page

        property alias lesson: loader.sourceComponent
        readonly property int count: parent ? parent.children.length : 0
        readonly property int place: parent ? Array.from(parent.children).indexOf(page) : 0

        closeName: "CancelBtn"
        cardSize: Qt.size(1800, 1000)

        // Only the open page holds its pictures.
        Loader { id: loader; width: parent.width; active: page.visible }
        Row {
            anchors.verticalCenter: next.verticalCenter
            spacing: 16

            Repeater {
                model: page.count

                Rectangle { width: index === page.place ? 64 : 20; height: 20; radius: 10; color: index === page.place ? Theme.accent : Theme.line }
            }
        }
        Button {
            id: next

            objectName: "NextBtn"
            anchors { right: parent.right; bottom: parent.bottom }
            width: 360
            text: page.place + 1 < page.count ? "下一页" : "完成"
            primary: true
        }
    }

    anchors.fill: parent
    visible: false

    ManualPage {
        title: "认识装备"
        visible: true
        lesson: Figure {
            path: "Pics/Guide/gear.png"
            notes: [
                [330, 66, "头盔", "感应打中头部的射击。请戴稳，不要遮挡上面的感应器。"],
                [316, 470, "马甲", "感应打中身体的射击。阵亡或等待救援时，装备会亮灯。"],
                [650, 214, "枪", "射击和换弹都在枪上完成。阵亡后自动锁枪，复活后解锁。"],
                [902, 380, "手机", "通过蓝牙连接装备，显示地图和战况。请随身携带，并保持本应用开启。"]
            ]
        }
    }
    ManualPage { title: "加入对战"; lesson: JoiningSteps {} }
    ManualPage {
        title: "对战界面"
        lesson: Figure {
            path: "Pics/Guide/display.png"
            notes: [
                [300, 130, "你的状态", "绿色是血量，蓝色是信号"],
                [520, 98, "战况", "玩法、时间和双方比分"],
                [128, 330, "工具", "带黄框的按钮要按住才生效"],
                [590, 300, "地图", "拖动平移，双指缩放，“居中”复位"],
                [520, 548, "护具和弹药", "耐久、弹夹内和备用的子弹"],
                [788, 160, "装备和消息", "上方是连接与电量，下方是消息"]
            ]
        }
    }
    ManualPage { title: "上场、命中与拾取"; lesson: BasicLessons {} }
    ManualPage { title: "场上的物品"; lesson: ItemCatalogue {} }
    ManualPage { title: "玩法：荒野竞技与团队竞技"; lesson: Row { spacing: Theme.gap; SurvivalLesson {} TeamLesson {} } }
    ManualPage { title: "玩法：埋包竞技与占点竞技"; lesson: Row { spacing: Theme.gap; BombLesson {} CaptureLesson {} } }
    ManualPage { title: "玩法：速战速决与自由对战"; lesson: Row { spacing: Theme.gap; QuickLesson {} FreeLesson {} } }
}
