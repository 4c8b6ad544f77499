import QtQuick
import UI.Controls

// Only the rows have a surface, and the list takes gestures only once there is something to scroll.
Item {
    width: 480
    height: 300

    RecyclingScroller {
        objectName: "Scroller"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: Math.min(parent.height, contentHeight)
        showsIndicator: false
        interactive: contentHeight > height
    }
}
