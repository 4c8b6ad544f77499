ItemOnMap { picture: "medicalKit" }
