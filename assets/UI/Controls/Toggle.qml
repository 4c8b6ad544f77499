import QtQuick
import QtQuick.Templates as T

T.CheckBox {
    id: control

    property int size: Theme.textBody

    implicitWidth: Math.max(Theme.touch, implicitContentWidth + leftPadding)
    implicitHeight: Theme.touch
    leftPadding: 76
    opacity: enabled ? 1 : 0.4
    focusPolicy: Qt.TabFocus

    indicator: Panel {
        x: 4
        y: (control.height - height) / 2
        width: 56
        height: 56
        radius: 10
        color: control.down ? Theme.line : control.checked ? Theme.accent : Theme.backdrop
        border.color: control.visualFocus ? Theme.text : control.checked ? Theme.accent : Theme.muted

        Icon {
            anchors.centerIn: parent
            visible: control.checked
            name: "check"
            color: Theme.accentText
            size: 44
        }
    }

    contentItem: Label {
        text: control.text
        size: control.size
    }
}
