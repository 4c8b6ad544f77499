import UI.Controls

Button { width: parent.width }
