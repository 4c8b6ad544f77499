import QtQuick
import QtQuick.Templates as T

// A window onto taller content.
Flickable {
    id: view

    clip: true
    contentWidth: width
    flickableDirection: Flickable.VerticalFlick
    boundsBehavior: Flickable.StopAtBounds

    T.ScrollIndicator.vertical: T.ScrollIndicator {
        implicitWidth: 8
        visible: size < 1
        contentItem: Rectangle { radius: 4; color: Theme.muted; opacity: 0.6 }
    }
}
