ItemOnMap { picture: "aidPacket" }
