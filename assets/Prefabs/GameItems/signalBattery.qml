ItemOnMap { picture: "signalBattery" }
