GuideLine { dot: "Pics/Player/dot_goal.png" }
