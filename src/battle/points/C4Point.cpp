/*
 * Sets up a bomb site from its record and notes on the player which site he is in. The index
 * selects both the picture and the guide-line event.
 */
#include "battle/points/C4Point.h"

#include "battle/PlayerComponent.h"
#include "battle/items/FindOnMap.h"
#include "battle/items/ItemRange.h"
#include "framework/Utils.h"
#include "framework/ui/UIEvents.h"
#include "framework/ui/UIManager.h"

namespace skirmish {

C4Point::C4Point() : MapPoint(TriggerShape::Circle(ItemRange::bombSite), ItemRange::bombSite) {}

std::vector<C4Point*> C4Point::All() { return FindOnMap<C4Point>(); }

void C4Point::SetData(const Json& record) {
    data = record;
    id = Utils::ToText(record.at("id"));
    // A record without an index counts as site 1, and so gets the first picture and the first
    // event.
    index = Utils::GetJsonInt(record, "index", 1);
    ShowPicture(index == 2 ? "minepointb" : "minepointa");
    SetActive(true);
    ShowLinkLine();
}

void C4Point::ShowLinkLine() {
    Fire(index == 1 ? UIEvents::OnC4PointLink : UIEvents::OnC4PointLink1, Group::UI, this, kLink);
}

void C4Point::OnEnter(PlayerComponent& player) {
    UIManager::Instance().ShowTimeNotice("提示", 3, "您已进入埋包点");
    OnStay(player);
}

// Set on every stay, so that leaving an overlapping site clears the pointer only until the next
// one.
void C4Point::OnStay(PlayerComponent& player) { player.curC4Point = this; }

void C4Point::OnExit(PlayerComponent& player) { player.curC4Point = nullptr; }

}  // namespace skirmish
