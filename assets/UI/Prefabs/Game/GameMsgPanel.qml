import QtQuick
import UI.Controls

Item {
    width: 648
    height: 88

    Plate {
        objectName: "MsgBig"
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width, line.contentWidth + 48)
        height: Math.min(parent.height, line.contentHeight + 20)

        MarkupLabel {
            id: line

            objectName: "Text"
            anchors.centerIn: parent
            width: 616
            height: 84
            horizontalAlignment: Text.AlignHCenter
            font.bold: true
            wrapMode: Text.Wrap
            maximumLineCount: 2
            lineHeight: 0.85
            fontSizeMode: Text.Fit
            minimumPixelSize: Theme.textSmall
        }
    }
}
