import QtQuick

// Plain text: whatever it is given shows literally.
Text {
    property int size: Theme.textBody

    color: Theme.text
    font.family: Theme.fontFamily
    font.pixelSize: size
    textFormat: Text.PlainText
    verticalAlignment: Text.AlignVCenter
    elide: Text.ElideRight
}
