import UI.Controls

ElementMarker { picture: "Pics/Map/startPoint.png"; title: "出发点"; tint: Theme.good }
