import QtQuick
import UI.Controls

Rectangle {
    width: parent ? parent.width : 0
    height: 108
    radius: Theme.radius
    color: Theme.raised

    RankColumns { height: parent.height }
    Picture { objectName: "Rank1"; x: 22; y: 12; width: 84; height: 84 }
    Picture { objectName: "Icon"; x: 140; y: 12; width: 84; height: 84 }
}
