import QtQuick

// A whole screen that hides and blocks what lies under it, and takes the keyboard from it.
Modal {
    Backdrop {}
}
