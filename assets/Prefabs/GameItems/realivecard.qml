ItemOnMap { picture: "realivecard"; size: 4.4 }
