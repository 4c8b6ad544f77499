import QtQuick
import "../Gear"

Item {
    objectName: "DevicePanel"

    SearchBluetoothPanel {}
    DeviceCmdPanel {}
}
