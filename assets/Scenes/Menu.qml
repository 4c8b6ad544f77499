import UI.Controls

Backdrop {}
