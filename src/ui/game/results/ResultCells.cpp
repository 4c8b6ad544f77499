/*
 * Turns one record into the texts of a result row; the two cell types differ only in the source of
 * the name, through the virtual NameOf.
 */
#include "ui/game/results/ResultCells.h"

#include "battle/PlayerManager.h"
#include "framework/Utils.h"

namespace skirmish {

void MemberResultCell::SetData(const Json& record, int rank) const {
    const Json& kill = record.at("kill");
    const Json& dps = record.at("dps");
    // Widened before multiplying, because the product can exceed int: 50000 times 50000 is
    // 2500000000.
    const auto total = std::int64_t{Utils::ToInt(kill)} * Utils::ToInt(dps);
    Write({std::to_string(rank), NameOf(record), Utils::ToText(kill), Utils::ToText(dps), std::to_string(total)});
    Object().Set("isLocal", PlayerManager::Instance().IsLocalPlayer(Utils::GetJsonString(record, "userId")));
}

std::string MemberResultCell::NameOf(const Json& record) const { return Utils::ToText(record.at("name")); }

std::string PersonResultCell::NameOf(const Json&) const { return PlayerManager::Instance().playerName; }

}  // namespace skirmish
