import QtQuick
import "../Gear"

DeviceRow { width: parent ? parent.width : 0 }
