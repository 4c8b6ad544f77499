import UI.Controls

ElementMarker { picture: "Pics/Map/spawnPoint.png"; title: "刷新点"; tint: Theme.accent }
