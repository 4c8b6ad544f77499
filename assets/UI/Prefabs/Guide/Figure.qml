import QtQuick
import UI.Controls

// A picture with numbered places, and beside it what each is. A note is [x, y, heading, text].
Row {
    id: figure

    property alias path: picture.path
    property var notes

    spacing: 36

    Picture {
        id: picture

        Repeater {
            model: figure.notes

            Numeral { x: modelData[0] - radius; y: modelData[1] - radius; text: index + 1 }
        }
    }
    Column {
        Repeater {
            model: figure.notes

            Item {
                width: figure.width - picture.width - figure.spacing
                height: picture.height / figure.notes.length

                Numeral { text: index + 1 }
                Column {
                    x: 76

                    Label { text: modelData[2]; font.bold: true }
                    Label { width: parent.parent.width - parent.x; text: modelData[3]; wrapMode: Text.Wrap; size: Theme.textSmall; color: Theme.muted }
                }
            }
        }
    }
}
