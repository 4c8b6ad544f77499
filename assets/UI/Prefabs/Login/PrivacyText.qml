import QtQuick
import UI.Controls

// The privacy policy and the terms, as a page of any shape. Keep it true when the app collects or sends anything new.
Page {
    component Chapter: Label {
        topPadding: Theme.gap
        size: Theme.textTitle
        color: Theme.accent
        font.bold: true
    }
    component Section: Column {
        property alias title: heading.text
        property alias text: body.text

        width: parent.width
        spacing: 4

        Label { id: heading; font.bold: true }
        Label { id: body; width: parent.width; wrapMode: Text.Wrap; lineHeight: 1.1; color: Theme.muted }
    }

    Header { id: header; title: "隐私政策与服务条款"; backName: "privacyBack" }

    // Qt prepares the glyphs of hidden text too, and this page has more of them than all the others.
    Loader {
        anchors { top: header.bottom; bottom: parent.bottom; horizontalCenter: parent.horizontalCenter; margins: Theme.gap }
        width: Math.min(parent.width - 2 * Theme.margin, 1584)
        active: parent.visible

        sourceComponent: ScrollList {
            spacing: 32

            Chapter { text: "隐私政策" }
            Section {
                title: "账号与角色"
                text: "登录时，用户名和密码会发送到运营方的服务器。注册时还会发送手机号和短信验证码。使用微信登录时，会发送微信提供的账号标识、昵称和头像地址。你的角色昵称、头像和战绩保存在服务器上，其他玩家可以在房间和排行榜中看到。"
            }
            Section {
                title: "位置"
                text: "对战中，本应用从手机或装备获取定位，换算成场地地图上的坐标后持续发送给游戏服务器，用于在地图上显示玩家，以及判定命中、拾取和占点。同一房间的玩家会收到你的坐标。"
            }
            Section {
                title: "蓝牙与装备"
                text: "蓝牙只用于搜索和连接对战装备。本应用从装备读取射击、中弹、弹药、电量和定位数据，并把对战所需的部分发送给游戏服务器。"
            }
            Section { title: "相机"; text: "相机只在扫描装备二维码时开启。画面在手机上识别，不会保存，也不会上传。" }
            Section {
                title: "其他发送的信息"
                text: "对战期间，本应用每分钟向服务器报告一次你的账号仍然在线。搜索场地或房间时会发送你输入的内容，检查版本时会发送应用的版本号。对战数据在传输时不加密，请使用可信的网络。"
            }
            Section {
                title: "保存在手机上的信息"
                text: "手机上会保存你对本政策的同意、上次登录的用户名和下载过的场地地图。密码只保存在系统的密钥库中，没有密钥库的设备不会记住密码。运行日志只写在本机，不含密码。在大厅点击“清除缓存”可以删除场地地图。"
            }
            Section {
                title: "你的选择"
                text: "本应用没有广告，不读取通讯录、相册或麦克风。你可以在系统设置中随时关闭定位、蓝牙或相机权限，相应的功能会随之停用。如需查询、更正或删除账号数据，请联系场地运营方。"
            }

            Chapter { text: "服务条款" }
            Section {
                title: "安全第一"
                text: "对战在真实场地进行。请只在划定的区域内活动，佩戴好护具并听从工作人员指挥，奔跑时不要看屏幕。定位存在误差，地图不能代替你对周围环境的观察。未成年人须经监护人同意后参加。"
            }
            Section {
                title: "公平对战"
                text: "不得遮挡或改装装备，不得伪造位置，不得冒用他人账号，昵称不得含有违法或侮辱性的内容。命中、得分和胜负以游戏服务器的判定为准。"
            }
            Section {
                title: "账号与服务"
                text: "请妥善保管账号和密码，并爱护场地提供的装备。网络、蓝牙或卫星信号不佳时，对战可能延迟或中断，遇到问题请联系场地工作人员。"
            }
        }
    }
}
