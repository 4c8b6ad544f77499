/*
 * Sorts a team-keyed object into a red and a blue value and writes both labels; the subclasses
 * decide which key is red.
 */
#include "ui/game/results/ScoreSheets.h"

#include "framework/Utils.h"

namespace skirmish {

void ScoreSheet::AddResults(const Json& data) const {
    std::string redScore = "0";
    std::string blueScore = "0";
    // A team without a key keeps its "0".
    for (const auto& [key, value] : data.get_ref<const Json::object_t&>()) {
        (IsRed(key) ? redScore : blueScore) = Utils::ToText(value);
    }
    Find<Label>("ResultPanel/Right/Value").SetText(redScore);
    Find<Label>("ResultPanel/Left/Value").SetText(blueScore);
}

bool GroupResult::IsRed(const std::string& key) const { return Utils::ToInt(key) == 1; }

}  // namespace skirmish
