import QtQuick
import UI.Controls

Sheet {
    title: "个人战绩"
    width: 680
    height: 252

    RecordRow { id: head; titles: ["名次", "玩家", "击杀", "伤害", "总分"] }
    RecordRow { objectName: "PersonResultCell"; y: head.height; isLocal: true }
}
