import QtQuick
import UI.Controls
import "../Guide"

Item {
    Header {
        objectName: "PropsMenuPanel"
        title: "道具"
        backName: "Back"

        Tab { objectName: "PropsList"; text: "道具图鉴"; glyph: "book"; checked: list.visible }
        Tab { objectName: "PropsCreate"; text: "道具模板"; glyph: "plus"; checked: form.visible }
    }
    PageBody {
        ItemCatalogue {
            id: list

            objectName: "PropsListPanel"
            width: parent.width
            cellHeight: (parent.height - 3 * spacing - (info.visible ? info.height : 0)) / 4
        }
        Label {
            id: info

            objectName: "PropsInfoPanel"
            anchors.bottom: parent.bottom
            height: Theme.touch
            text: "各种道具的数值和出现的位置由场地设定。"
            color: Theme.muted
        }
        Row {
            id: form

            objectName: "PropsAddPanel"
            spacing: Theme.gap

            Panel {
                id: left

                objectName: "LeftPanel"
                width: 720
                height: form.parent.height

                Column {
                    objectName: "OptionCell"
                    anchors { fill: parent; margins: Theme.margin }
                    spacing: Theme.gap

                    Label { text: "选择模板"; font.bold: true }
                    Dropdown { objectName: "Value"; width: parent.width }
                }
            }
            Panel {
                width: form.parent.width - left.width - form.spacing
                height: left.height

                Column {
                    anchors.centerIn: parent
                    spacing: Theme.gap

                    Icon { anchors.horizontalCenter: parent.horizontalCenter; name: "box"; size: 128; color: Theme.accent }
                    Label { horizontalAlignment: Text.AlignHCenter; text: "道具由场地设定，并在对战中投放到地图上。\n想要新的道具，请告诉场地工作人员。"; color: Theme.muted }
                }
            }
        }
    }
}
