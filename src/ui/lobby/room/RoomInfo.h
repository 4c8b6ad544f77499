#pragma once

#include <QImage>
#include <string>

#include "framework/GameTypes.h"
#include "platform/core/Json.h"
#include "platform/core/Vec2.h"

namespace skirmish {

/// The current room: what its record in the web room list says, and what room entry adds to that.
class RoomInfo {
public:
    /// Fills the fields from a room record. A record that lacks something required throws and changes nothing.
    void Init(const Json& record);

    /// The length of a game, in seconds.
    int GetDuration() const;
    GAME_TYPE GetGameType() const { return gameType; }
    const Json& GetCircle() const { return circleData; }

    std::string serverId;
    std::string id;
    std::string name;
    std::string index;  ///< the room number that players see
    int groupNum = 2;
    int gameConfig_blood = 100;
    int gameConfig_weight = 100;
    int gameConfig_bullet = 100;
    int gameConfig_signal = 100;
    int gameConfig_gameTime = 20;  ///< seconds
    GAME_TYPE gameType = GAME_TYPE::HuangYe;
    int gameMode = 7;
    int duration = 0;        ///< seconds
    int durationSecond = 0;  ///< minutes, despite the name; the gear takes it as it is
    std::string longitude;
    std::string latitude;
    std::string areaId;
    std::string groupId;
    Json circleData;

    // Filled in on the way into the room and its game.
    QImage mapTex;
    Vec2 areaOrigin;  ///< pixels of the map picture
    Vec2 gpsOffset;
    int leftGameTime = 0;

private:
    void Read(const Json& record);
    void ReadGameConfig(const Json& config);
    void ReadMapConfig(const Json& maps);
};

}  // namespace skirmish
