/*
 * Fills a row from an item's record, with a table deciding which trait children show for its kind.
 */
#include "ui/game/items/ItemRow.h"

#include "battle/items/GameItemBaseInfo.h"
#include "framework/Utils.h"

namespace skirmish {
namespace {

/// Children of the row template, and the kinds that show them.
struct Traits {
    std::vector<const char*> children;
    std::vector<ITEM_TYPE> kinds;
};

// A child belongs in one entry only: Draw goes through them all, and a later entry would override
// an earlier one.
const std::vector<Traits> kTraits = {
    {{"defense", "endurance"}, {ITEM_TYPE::Helmet, ITEM_TYPE::Armor}},
    {{"capacity"}, {ITEM_TYPE::Bag}},
    {{"time", "signal"}, {ITEM_TYPE::SignalBattery}},
    {{"damage", "useTime", "clearTime", "radius"}, {ITEM_TYPE::Mine}},
    {{"mineTime"}, {ITEM_TYPE::C4}},
    {{"duration", "value"}, {ITEM_TYPE::Bandage, ITEM_TYPE::AidPacket, ITEM_TYPE::MedicalKit}},
};

}  // namespace

void ItemRow::Draw(std::shared_ptr<GameItemBaseInfo> record) {
    info = std::move(record);
    Find<Label>("Name").SetText(info->name);
    Find<Picture>("Icon").SetPath(Utils::GetItemSprite(info->type));
    // Switches children off as well as on, since a row is reused for other items. A Bag shows
    // capacity and hides the other eleven.
    for (const auto& [children, kinds] : kTraits) {
        const bool applies = std::ranges::find(kinds, info->type) != kinds.end();
        for (const char* child : children) Find(child).SetActive(applies);
    }
}

}  // namespace skirmish
