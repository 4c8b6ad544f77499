import QtQuick
import UI.Controls

Label {
    wrapMode: Text.Wrap
    lineHeight: 1.15
    text: "为了进行对战，本应用会使用你的账号信息，通过蓝牙连接装备，并在对战中获取你的位置，显示给同一房间的玩家。请先阅读隐私政策与服务条款，同意后即可开始。"
}
