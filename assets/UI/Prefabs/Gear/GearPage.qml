import QtQuick
import UI.Controls

// A whole screen that hides and blocks what lies under it.
Backdrop {
    Blocker {}
}
