ItemOnMap { picture: "AirDropPoint"; size: 5.5 }
