GuideLine { dot: "Pics/Player/dot_start.png" }
