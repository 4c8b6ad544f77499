import UI.Controls

ElementMarker { picture: "Pics/Map/tile.png"; title: "地块"; tint: Theme.muted }
