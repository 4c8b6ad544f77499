import UI.Controls

ItemOnMap {
    id: mine

    picture: "mine"

    // An armed mine. The foot of the flag is where it lies.
    Picture {
        objectName: "flag"
        path: "Pics/GameItems/mineFlag.png"
        visible: false
        x: -width / 2
        y: -height * 0.8
        width: 4.5 * mine.metre
        height: width
    }
}
