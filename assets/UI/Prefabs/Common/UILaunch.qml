import QtQuick
import UI.Controls

Page {
    Picture {
        anchors { centerIn: parent; verticalCenterOffset: -80 }
        width: 280
        height: 280
        path: "Pics/Common/logo.png"
    }

    Item {
        objectName: "ContentRoot"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 120 }
        width: 960
        height: 110

        Label { objectName: "LoadingDesc"; width: parent.width; horizontalAlignment: Text.AlignHCenter }
        Bar { objectName: "SliderBar"; anchors.bottom: parent.bottom; width: parent.width }
    }
}
