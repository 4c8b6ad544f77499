import QtQuick
import UI.Controls

Item {
    Header {
        objectName: "TopMenu"
        title: "场地地图"
        backName: "BackBtn"

        Button { objectName: "CreateBtn"; text: "新建地图"; glyph: "plus"; primary: true }
    }
    PageBody {
        property alias loading: list.loading

        objectName: "MapListPanel"

        ScrollList { id: list; objectName: "MapList"; anchors.fill: parent; emptyText: "还没有地图，点右上角新建一张" }
    }
}
