import QtQuick
import UI.Controls

// A picture above a heading and a few lines. Its children fill the picture's place.
Panel {
    id: lesson

    default property alias picture: frame.data
    property alias title: heading.text
    property alias text: body.text
    property int pictureHeight: 340

    width: 840
    height: 672
    color: Theme.raised

    data: [
        Rectangle { id: frame; x: 12; y: 12; width: lesson.width - 24; height: lesson.pictureHeight; radius: 6; color: Theme.backdrop },
        Column {
            anchors { left: parent.left; right: parent.right; top: frame.bottom; margins: 28; topMargin: 16 }
            spacing: 6

            Label { id: heading; size: 42; font.bold: true; color: Theme.accent }
            Label { id: body; width: parent.width; wrapMode: Text.Wrap; size: 34 }
        }
    ]
}
