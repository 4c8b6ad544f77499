ItemOnMap { picture: "armor" }
