PointOnMap { path: "Pics/GameItems/startpoint.png" }
