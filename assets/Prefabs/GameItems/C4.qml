ItemOnMap { picture: "C4" }
