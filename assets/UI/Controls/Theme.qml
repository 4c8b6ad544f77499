pragma Singleton
import QtQuick

// Every colour and size of the interface, in units of the 1920 x 1080 canvas.
// It is read outdoors at arm's length: each text colour has a contrast of 4.5:1 or more on each surface.
QtObject {
    // Surfaces, from the back to the front.
    readonly property color backdrop: "#0d1218"
    readonly property color panel: "#161e27"
    readonly property color raised: "#222d39"
    readonly property color line: "#3a4a5c"
    readonly property color glass: "#eb0d1218"  // over the map
    readonly property color dim: "#b8000000"    // under a dialog
    readonly property color veil: "#59000000"   // during a wait, which can come in a fight

    readonly property color text: "#f2f5f8"
    readonly property color muted: "#a9b6c4"
    readonly property color accent: "#ffb020"
    readonly property color accentText: "#14100a"  // on the accent or a team colour
    readonly property color good: "#4cd787"
    readonly property color danger: "#ff6666"
    readonly property color team1: "#ff6666"
    readonly property color team2: "#5aa9ff"

    readonly property string fontFamily: "Noto Sans CJK SC"
    readonly property int textSmall: 30
    readonly property int textBody: 36
    readonly property int textHeading: 42  // of a row or a part of a screen
    readonly property int textTitle: 48
    readonly property int textDisplay: 96

    readonly property int touch: 96
    readonly property int touchFight: 128
    readonly property int gap: 24
    readonly property int margin: 48
    readonly property int radius: 14

    function teamColor(index) {
        return [muted, team1, team2, "#ffd84a", good, "#4fd8e0", "#c79bff"][index] || muted
    }
}
