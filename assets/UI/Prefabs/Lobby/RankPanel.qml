import QtQuick

RecordDialog {
    title: "排行榜"
    emptyText: "暂时没有排行数据"
    headingHeight: 48

    RankColumns { y: -12; height: 48; headings: ["名次", "玩家", "称号", "积分", "场次", "胜场", "击杀"] }
}
