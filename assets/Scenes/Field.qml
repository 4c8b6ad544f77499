import QtQuick
import UI.Controls

// Behind the map.
Rectangle { color: Theme.backdrop }
