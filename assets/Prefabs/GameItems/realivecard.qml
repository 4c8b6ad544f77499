ItemOnMap { picture: "realivecard"; size: 5 }
