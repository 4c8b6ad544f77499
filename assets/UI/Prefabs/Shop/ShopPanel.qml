import QtQuick
import UI.Controls
import "../Room"

Item {
    Header { objectName: "ShopMenuPanel"; title: "选择场地"; backName: "Back" }
    SearchPanel { hint: "输入店铺名称" }

    PageBody {
        objectName: "ShopListPanel"

        ScrollList { objectName: "Viewport"; anchors.fill: parent; emptyText: "没有找到场地" }
    }
}
