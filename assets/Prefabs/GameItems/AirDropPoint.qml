ItemOnMap { picture: "AirDropPoint"; size: 6 }
