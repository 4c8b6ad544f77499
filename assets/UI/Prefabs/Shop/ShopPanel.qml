import QtQuick
import UI.Controls
import "../Room"

Item {
    Header { id: header; objectName: "ShopMenuPanel"; title: "选择场地"; backName: "Back" }
    SearchPanel { hint: "输入店铺名称" }

    Item {
        objectName: "ShopListPanel"
        anchors { left: header.left; right: header.right; top: header.bottom; bottom: parent.bottom; topMargin: Theme.gap; bottomMargin: Theme.gap }

        ScrollList { objectName: "Viewport"; anchors.fill: parent; emptyText: "没有找到场地" }
    }
}
