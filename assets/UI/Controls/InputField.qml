import QtQuick
import QtQuick.Templates as T

T.TextField {
    id: control

    property string glyph
    property bool masked: false

    implicitWidth: 480
    implicitHeight: Theme.touch
    leftPadding: glyph ? 88 : Theme.gap
    rightPadding: Theme.gap
    verticalAlignment: TextInput.AlignVCenter
    color: Theme.text
    selectionColor: Theme.accent
    selectedTextColor: Theme.accentText
    font.family: Theme.fontFamily
    font.pixelSize: Theme.textBody
    echoMode: masked ? TextInput.Password : TextInput.Normal
    opacity: enabled ? 1 : 0.4
    selectByMouse: true

    background: Panel {
        color: Theme.backdrop
        border.color: control.activeFocus ? Theme.accent : Theme.line

        Icon {
            x: Theme.gap
            anchors.verticalCenter: parent.verticalCenter
            name: control.glyph
            color: Theme.muted
            size: 44
        }
        Label {
            anchors { fill: parent; leftMargin: control.leftPadding; rightMargin: control.rightPadding }
            visible: !control.length && !control.preeditText
            text: control.placeholderText
            color: Theme.muted
        }
    }
}
