/*
 * Translates between sound numbers and their texts. Both directions use one table in which a
 * text's position is its enum number, so a new member needs its text at the matching place.
 */
#include "framework/audio/AudioNames.h"

#include <algorithm>
#include <array>

namespace skirmish {
namespace {

// By number; 24 is no member.
// clang-format off
constexpr auto kTexts = std::to_array<std::string_view>({
    "None", "maibao_success", "blood_lower_50", "kill", "die1", "friend_die", "game_start", "game_over", "game_failed",
    "bullet_lower_100", "staypoint_open_before", "staypoint_open_a", "staypoint_open_b", "staypoint_open_c", "die2",
    "staypoint_stay_success", "staypoint_stay_failed", "staypoint_stay_first", "staypoint_stay_last", "timeup1",
    "detect_mine", "beshot", "bullet_empty", "reload", "", "beshot1", "blood_low30", "blood_low50", "dead5",
    "gamebegin", "renewbullet", "frienddie2", "killenemy1", "killenemy2", "realive2", "enemydie", "reactive",
    "killother", "notbullet", "otherkill", "staypoint_close_before", "num1", "num2", "num3", "num4", "num5", "num6",
    "num7", "num8", "num9", "num10",
});
// clang-format on
static_assert(kTexts.size() == static_cast<std::size_t>(AudioNames::num10) + 1);

}  // namespace

std::string_view AudioNameText(AudioNames name) {
    // A negative number becomes a huge unsigned one and fails the bound check below.
    const auto number = static_cast<std::size_t>(name);
    return number < kTexts.size() ? kTexts[number] : std::string_view();
}

std::optional<AudioNames> ParseAudioName(std::string_view text) {
    const auto found = std::ranges::find(kTexts, text);
    // The gap at 24 holds an empty text, which the search would find; the first test keeps it from
    // becoming a member.
    if (text.empty() || found == kTexts.end()) return std::nullopt;
    // "kill" stands at position 3 and gives AudioNames::kill.
    return static_cast<AudioNames>(found - kTexts.begin());
}

}  // namespace skirmish
