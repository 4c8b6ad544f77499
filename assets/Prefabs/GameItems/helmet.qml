ItemOnMap { picture: "helmet" }
