import QtQuick
import UI.Controls

Item {
    Item {
        objectName: "AppPanel"
        anchors.fill: parent

        Item {
            objectName: "WebView"
            anchors { fill: parent; bottomMargin: menu.height }

            // The page covers this once it is there.
            Picture { anchors.centerIn: parent; width: 320; height: 320; path: "Pics/Common/logo.png" }
        }
        Rectangle {
            id: menu

            objectName: "AppMenu"
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: 192
            color: Theme.panel

            Button { objectName: "Game"; anchors { fill: parent; margins: 32 } text: "进入游戏"; glyph: "play"; size: Theme.textTitle; primary: true }
        }
    }
}
