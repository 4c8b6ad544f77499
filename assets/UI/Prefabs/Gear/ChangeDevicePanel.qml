import QtQuick

GearPage {
    objectName: "ChangeDevicePanel"

    SearchBluetoothPanel { inMatch: true }
}
