#pragma once

#include <string>
#include <vector>

#include "map/elements/MapElementInfo.h"

namespace skirmish {

/// The game types that a map can be marked for. The numbers are those of GAME_TYPE.
enum class GameRuleType { None, HuangYe, TuanDui, MaiBao, ZhanDian };

/// The description of one map.
struct GameMapInfo {
    /// Takes only "_id", which is all that a battle uses of its map's record.
    void SetData(const Json& row);
    /// Takes a stored map whole, for the list and the editor. Throws when it could not be saved again without loss.
    void SetStoredData(const Json& row);

    std::string id;  ///< empty for a map that is not stored yet
    std::string name = "未命名的地图";
    std::string mapGroundName = "ground.png";
    std::vector<MapElementInfo> elementInfos;
    std::vector<int> ruleTypes;
};

}  // namespace skirmish
