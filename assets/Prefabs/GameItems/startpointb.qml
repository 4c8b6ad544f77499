PointOnMap { path: "Pics/GameItems/startpointb.png" }
