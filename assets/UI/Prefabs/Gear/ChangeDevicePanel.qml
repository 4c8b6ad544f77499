import QtQuick
import UI.Controls

Page {
    objectName: "ChangeDevicePanel"

    SearchBluetoothPanel { inMatch: true }
}
