ItemOnMap { picture: "signalGun" }
