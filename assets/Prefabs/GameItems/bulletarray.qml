ItemOnMap { picture: "bulletarray" }
