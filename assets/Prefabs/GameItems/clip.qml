ItemOnMap { picture: "clip" }
