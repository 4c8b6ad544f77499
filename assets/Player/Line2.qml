GuideLine { dot: "Pics/Player/dot_goal2.png" }
