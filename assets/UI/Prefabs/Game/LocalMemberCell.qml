import UI.Controls

MemberCell {
    border { color: Theme.accent; width: 3 }
    nameColor: Theme.accent
}
