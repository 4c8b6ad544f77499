/*
 * Picks the local player's record out of the list by user id and hands it to the single row with
 * its rank.
 */
#include "ui/game/results/PersonResult.h"

#include "battle/PlayerManager.h"
#include "framework/Utils.h"
#include "ui/game/results/ResultCells.h"

namespace skirmish {

void PersonResult::OnCreate() {
    ResultSheet::OnCreate();
    curCell = &Find("ResultPanel/PersonResultCell").AddComponent<PersonResultCell>();
}

void PersonResult::AddResults(const Json::array_t& records) const {
    const auto own = std::ranges::find_if(records, [](const Json& record) {
        return PlayerManager::Instance().IsLocalPlayer(Utils::GetJsonString(record, "userId"));
    });
    // The offset plus one is the rank, so a match at offset 2 is third.
    if (own != records.end()) curCell->SetData(*own, static_cast<int>(own - records.begin()) + 1);
}

}  // namespace skirmish
