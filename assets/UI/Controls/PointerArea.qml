import QtQuick
import QtQuick.Templates as T

// Takes the presses on a plain item, below the item's own controls. Unlike a MouseArea it hears any finger.
T.AbstractButton {
    z: -1
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
}
