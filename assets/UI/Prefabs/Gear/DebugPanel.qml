import QtQuick
import UI.Controls

FormDialog {
    // A title and its buttons, given as captions by name.
    component Group: Row {
        id: group

        property alias title: heading.text
        property var captions

        Label { id: heading; width: 96; height: Theme.touch; color: Theme.accent; font.bold: true }
        Grid {
            columns: 9
            spacing: 10

            Repeater {
                model: Object.keys(group.captions)

                Button {
                    required property string modelData

                    objectName: modelData
                    width: 174
                    size: Theme.textSmall
                    text: group.captions[modelData]
                }
            }
        }
    }

    objectName: "DebugPanel"
    title: "调试面板"
    cardName: "ButtonList"
    closeName: "close"
    cardWidth: 1838

    Group {
        title: "射击"
        captions: ({
            enemyShot: "敌人打我", friendShot: "队友打我", shotSelf: "打中自己", shotEnemy: "我打敌人",
            shotFriend: "我打队友", enemyShotFriend: "敌打队友", toggleShotPos: "击中马甲",
            costbullet: "消耗子弹", reload: "换弹夹"
        })
    }
    Group {
        title: "移动"
        captions: ({
            backzero: "回到原点", moveto2: "原点北31米", move1: "模拟移动1", move10: "模拟移动10",
            gpsToggle: "GPS开", backStartPoint: "回出生点"
        })
    }
    Group {
        title: "对局"
        captions: ({
            readyGame: "准备就绪", reAlive: "复活", signalDamage: "信号伤害", addKillNum: "增加击杀",
            gameTimeSub: "缩短时间", gameEnd: "结束游戏", disconnect: "断开网络"
        })
    }
    Group {
        title: "设备"
        captions: ({
            lockGun: "锁枪", unlockGun: "解枪", disblue: "断开蓝牙", connectblue: "连接蓝牙",
            systeminit: "初始化", systemreset: "复位"
        })
    }
    Group {
        title: "道具"
        captions: ({
            spawnHelmet1: "一级头盔", spawnHelmet2: "二级头盔", spawnHelmet3: "三级头盔",
            spawnArmor1: "一级护甲", spawnArmor2: "二级护甲", spawnArmor3: "三级护甲",
            spawnBag1: "一级背包", spawnBag2: "二级背包", spawnBag3: "三级背包",
            spawnClip1: "普通弹夹", spawnClip2: "快速弹夹", spawnBandage: "绷带", spawnAidPacket: "急救包",
            spawnMedicalKit: "医疗箱", spawnSignalBattery: "信号电池", spawnSignalGun: "信号枪",
            spawnRealiveCard: "复活卡", spawnMine: "地雷"
        })
    }
}
