import QtQuick

// One choice among its sibling tabs.
Button {
    checkable: true
    autoExclusive: true
}
