#pragma once

#include <optional>
#include <string_view>

namespace skirmish {

/// The sounds of the game. scripts/make-sounds says what each one is.
enum class AudioNames {
    None,
    maibao_success,
    blood_lower_50,
    kill,
    die1,
    friend_die,
    game_start,
    game_over,
    game_failed,
    bullet_lower_100,
    staypoint_open_before,
    staypoint_open_a,
    staypoint_open_b,
    staypoint_open_c,
    die2,
    staypoint_stay_success,
    staypoint_stay_failed,
    staypoint_stay_first,
    staypoint_stay_last,
    timeup1,
    detect_mine,
    beshot,
    bullet_empty,
    reload,
    beshot1 = 25,
    blood_low30,
    blood_low50,
    dead5,
    gamebegin,
    renewbullet,
    frienddie2,
    killenemy1,
    killenemy2,
    realive2,
    enemydie,
    reactive,
    killother,
    notbullet,
    otherkill,
    staypoint_close_before,
    num1,
    num2,
    num3,
    num4,
    num5,
    num6,
    num7,
    num8,
    num9,
    num10,
};

/// The member's name; empty for a number that is no member.
std::string_view AudioNameText(AudioNames name);
std::optional<AudioNames> ParseAudioName(std::string_view text);

}  // namespace skirmish
