import QtQuick
import QtQuick.Layouts
import UI.Controls

// It leaves the element menu free, so that another kind can be chosen.
FormDialog {
    anchors.bottomMargin: 160
    cardName: "Center"
    titleName: "Title"

    RowLayout {
        spacing: 32

        Item {
            objectName: "Item"
            implicitWidth: 160
            implicitHeight: 160

            Picture { objectName: "Icon"; anchors.fill: parent }
        }
        ColumnLayout {
            Label { objectName: "Desc"; Layout.fillWidth: true; wrapMode: Text.Wrap }
            Label { text: "添加到地图原点后，长按拖到需要的位置"; size: Theme.textSmall; color: Theme.muted }
        }
    }
    AnswerRow {
        Layout.topMargin: 8
        yes { objectName: "Select"; text: "添加" }
        no.objectName: "Cancel"
    }
}
