import QtQuick
import UI.Controls

Item {
    Header {
        id: header

        objectName: "TopMenu"
        title: "场地地图"
        backName: "BackBtn"

        Button { objectName: "CreateBtn"; text: "新建地图"; glyph: "plus"; primary: true }
    }
    Item {
        id: list

        property bool loading: false

        objectName: "MapListPanel"
        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: parent.bottom }
        anchors { margins: Theme.margin; topMargin: Theme.gap }

        ScrollList {
            objectName: "MapList"
            anchors.fill: parent
            emptyText: list.loading ? "正在读取地图" : "还没有地图，点右上角新建一张"
        }
    }
}
