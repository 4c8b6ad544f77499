import QtQuick
import QtQuick.Templates as T
import UI.Controls

Item {
    Header { title: "创建角色" }

    Row {
        anchors { centerIn: parent; verticalCenterOffset: 40 }
        spacing: Theme.gap

        Panel {
            objectName: "NamePanel"
            width: 640
            height: 760

            Column {
                anchors { fill: parent; margins: Theme.margin }
                spacing: Theme.gap

                Picture { objectName: "Preview"; width: parent.width; height: 330; path: "Pics/Head/Head0.png" }
                Label { width: parent.width; height: 70; horizontalAlignment: Text.AlignHCenter; text: "其他玩家会看到你的昵称和头像"; size: Theme.textSmall; color: Theme.muted }
                InputField { objectName: "InputField"; width: parent.width; glyph: "edit"; placeholderText: "输入昵称" }
                Button { objectName: "YesBtn"; width: parent.width; text: "创建角色"; primary: true }
            }
        }
        Panel {
            objectName: "RightPanel"
            width: 1160
            height: 760

            Label { x: Theme.margin; y: 40; text: "选择头像"; font.bold: true }
            Grid {
                objectName: "Heads"
                anchors { centerIn: parent; verticalCenterOffset: 36 }
                columns: 4
                columnSpacing: Theme.gap
                rowSpacing: Theme.margin

                Repeater {
                    model: 8

                    T.Button {
                        id: head

                        objectName: "Head_" + (index + 1)
                        width: 248
                        height: width
                        opacity: down ? 0.7 : 1
                        focusPolicy: Qt.TabFocus

                        Rectangle { anchors.fill: parent; radius: width / 2; color: Theme.line; visible: head.visualFocus }
                        Picture { anchors { fill: parent; margins: 16 } path: "Pics/Head/Head" + (index + 1) + ".png" }
                        Rectangle {
                            objectName: "frame"
                            anchors.fill: parent
                            visible: false
                            radius: width / 2
                            color: "transparent"
                            border { color: Theme.accent; width: 8 }

                            Rectangle {
                                anchors { right: parent.right; bottom: parent.bottom; margins: 6 }
                                width: 64
                                height: width
                                radius: width / 2
                                color: Theme.accent

                                Icon { anchors.centerIn: parent; name: "check"; color: Theme.accentText }
                            }
                        }
                    }
                }
            }
        }
    }
}
