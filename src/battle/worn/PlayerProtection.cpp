/*
 * Fills a helmet or vest from its full record, then lets equipment pushes change the endurance
 * alone. Both paths end by firing the event named in `kind`, which is what tells the pieces apart.
 */
#include "battle/worn/PlayerProtection.h"

#include "framework/Utils.h"
#include "net/NetEvents.h"

namespace skirmish {

void PlayerProtection::OnCreate() { Subscribe(NetEvents::OnEquipState, Group::UI, &PlayerProtection::OnEquipState); }

void PlayerProtection::SetData(const Json& record) {
    PlayerItemBase::SetData(record);
    level = Utils::ToInt(record.at("level"));
    // Level 2 with the helmet's suffix gives "2级盔".
    name = std::to_string(level) + kind.nameSuffix;
    defense = Utils::ToFloat(record.at("defense"));
    endurance = Utils::ToInt(record.at("endurance"));
    Fire(kind.event, Group::UI, this);
}

void PlayerProtection::OnEquipState(const Json& push) {
    const Json& piece = push.at(kind.pushKey);
    if (!piece.is_object()) throw std::invalid_argument(std::string(kind.pushKey) + " is not an object");
    endurance = Utils::GetJsonInt(piece, "endurance");
    Fire(kind.event, Group::UI, this);
}

}  // namespace skirmish
