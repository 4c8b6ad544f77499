import UI.Controls

Button { width: 240; height: 120 }
