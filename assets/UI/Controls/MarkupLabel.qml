import QtQuick

// Text with colour markup. The C++ handle converts it, and keeps the original in `markup`.
Label {
    property string markup

    textFormat: Text.StyledText
}
