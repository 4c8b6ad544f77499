/*
 * Turns a web room record into the fields the game uses. Init hands the record to Read, which
 * takes the plain fields and then the game and map configurations, and a fault in the record
 * surfaces as an exception. The game type must be read before the group count and the signal,
 * because both depend on it.
 */
#include "ui/lobby/room/RoomInfo.h"

#include <limits>

#include "framework/Logger.h"
#include "framework/Utils.h"

namespace skirmish {
namespace {

constexpr int kDefaultGameMinutes = 20;

void Require(bool condition, const char* fault) {
    if (!condition) throw std::invalid_argument(std::string("bad room record: ") + fault);
}

int ToSeconds(int minutes) {
    // With a 32-bit int the limit is 35791394 minutes; one more, times 60, would overflow.
    constexpr int kMostMinutes = std::numeric_limits<int>::max() / 60;
    Require(-kMostMinutes <= minutes && minutes <= kMostMinutes, "a duration is out of range");
    return minutes * 60;
}

}  // namespace

void RoomInfo::Init(const Json& record) {
    // Read fills a fresh object, so a throw midway leaves this one as it was. Success also puts
    // mapTex and the other entry fields back to their defaults.
    RoomInfo room;
    room.Read(record);
    *this = std::move(room);
}

int RoomInfo::GetDuration() const {
    Logger::Log("show duration: {}", gameConfig_gameTime);
    return gameConfig_gameTime;
}

void RoomInfo::Read(const Json& record) {
    serverId = Utils::ToText(record.at("serverId"));
    id = Utils::ToText(record.at("_id"));
    name = Utils::ToText(record.at("name"));
    index = Utils::ToText(record.at("index"));
    durationSecond = Utils::ToInt(record.at("duration"));
    // A record with 20 gives durationSecond 20 and duration 1200.
    duration = ToSeconds(durationSecond);
    longitude = Utils::ToText(record.at("longitude"));
    latitude = Utils::ToText(record.at("latitude"));
    gameMode = Utils::ToInt(record.at("gameMode"));
    gameType = static_cast<GAME_TYPE>(Utils::ToInt(record.at("gameType")));
    if (gameType == GAME_TYPE::HuangYe) groupNum = Utils::ToInt(record.at("groupNum"));
    ReadGameConfig(record.at("gameConfig"));
    ReadMapConfig(record.at("mapConfig"));
}

void RoomInfo::ReadGameConfig(const Json& config) {
    gameConfig_blood = Utils::ToInt(config.at("blood"));
    gameConfig_weight = Utils::ToInt(config.at("weight"));
    gameConfig_bullet = Utils::ToInt(config.at("bullet"));
    gameConfig_gameTime = ToSeconds(Utils::GetJsonInt(config, "gameTime", kDefaultGameMinutes));
    if (gameType == GAME_TYPE::HuangYe) gameConfig_signal = Utils::GetJsonInt(config, "signal");
    // A missing circle becomes null, which passes the check below.
    circleData = config.value("circle", Json());
    Require(circleData.is_object() || circleData.is_null(), "circle is not an object");
}

void RoomInfo::ReadMapConfig(const Json& maps) {
    const Json& map = maps.at(0);
    Require(map.is_object() || map.is_null(), "the map configuration is not an object");
    groupId = Utils::GetJsonString(map, "groupId");
    areaId = Utils::GetJsonString(map, "areaId");
}

}  // namespace skirmish
