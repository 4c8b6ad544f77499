import QtQuick
import QtQuick.Templates as T

// A window onto taller content.
Flickable {
    id: view

    property bool showsIndicator: true
    // Rows keep clear of the indicator.
    readonly property real rowWidth: showsIndicator && contentHeight > height ? width - 16 : width

    clip: true
    contentWidth: width
    flickableDirection: Flickable.VerticalFlick
    boundsBehavior: Flickable.StopAtBounds

    T.ScrollIndicator.vertical: T.ScrollIndicator {
        implicitWidth: 8
        minimumSize: 0.08
        visible: view.showsIndicator && size < 1
        contentItem: Rectangle { radius: 4; color: Theme.muted; opacity: 0.6 }
    }
}
