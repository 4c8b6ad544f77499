ItemOnMap { picture: "bag" }
