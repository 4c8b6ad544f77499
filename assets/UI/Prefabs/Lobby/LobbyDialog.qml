import QtQuick
import UI.Controls

// A card that opens over the lobby.
Dialog {
    closeName: "CloseBtn"
    cardSize: Qt.size(1640, 940)
    visible: false
}
