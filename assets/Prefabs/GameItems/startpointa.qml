PointOnMap { path: "Pics/GameItems/startpointa.png" }
