import QtQuick
import UI.Controls

// A surface of the heads-up display. It takes no input, so gestures reach the map through it.
Panel { color: Theme.glass }
