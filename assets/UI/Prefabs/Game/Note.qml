import QtQuick
import UI.Controls

// The display's small text.
Label { size: Theme.textSmall }
