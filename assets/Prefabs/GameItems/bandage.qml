ItemOnMap { picture: "bandage" }
