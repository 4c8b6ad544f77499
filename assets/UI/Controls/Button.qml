import QtQuick
import QtQuick.Templates as T

// A caption, a glyph or both. The primary button is the one that leads on.
T.Button {
    id: control

    property string glyph
    property bool primary: false
    property bool danger: false
    property int size: Theme.textBody
    // Dark letters on dimmed amber could not be read.
    readonly property bool filled: (primary || checked) && enabled
    readonly property color ink: filled ? Theme.accentText : danger ? Theme.danger : Theme.text

    implicitWidth: text ? Math.max(2 * Theme.touch, caption.implicitWidth + 64) : implicitHeight
    implicitHeight: Theme.touch
    opacity: enabled ? 1 : 0.4
    focusPolicy: Qt.TabFocus

    background: Panel {
        readonly property color base: control.filled ? Theme.accent : control.flat ? "transparent" : Theme.raised

        color: !control.down ? base : control.filled ? Qt.darker(base, 1.3) : Theme.line
        border.color: control.visualFocus ? Theme.text : control.danger ? Theme.danger
                    : control.flat || control.filled ? color : Theme.line
    }

    contentItem: Item {
        Row {
            id: caption

            anchors.centerIn: parent
            spacing: 14

            Icon {
                anchors.verticalCenter: parent.verticalCenter
                visible: name !== ""
                name: control.glyph
                color: control.ink
                size: control.text ? control.size * 1.25 : Math.min(control.width, control.height) * 0.54
            }
            Label {
                anchors.verticalCenter: parent.verticalCenter
                visible: text !== ""
                text: control.text
                color: control.ink
                size: control.size
                font.bold: control.filled
            }
        }
    }
}
