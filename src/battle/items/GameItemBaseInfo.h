#pragma once

#include <memory>
#include <string>

#include "framework/GameTypes.h"
#include "platform/core/Json.h"
#include "platform/core/Vec2.h"

namespace skirmish {

class GameItemBase;

/// The server's record of one item, on the map or in the bag. A kind with keys of its own derives from it.
class GameItemBaseInfo : public std::enable_shared_from_this<GameItemBaseInfo> {
public:
    virtual ~GameItemBaseInfo() = default;

    /// Throws when a required key is missing.
    virtual void SetData(const Json& record);
    /// A new bag item of this kind that holds this record.
    virtual std::unique_ptr<GameItemBase> CreateGameItem();

    ITEM_TYPE GetItemType() const { return type; }
    ITEM_STATE GetItemState() const { return state; }

    std::string id;
    std::string ownerId;  ///< who placed it; empty in the bag
    std::string name;
    ITEM_STATE state = ITEM_STATE::NONE;
    ITEM_TYPE type = ITEM_TYPE::None;
    Vec2 position;
    float weight = 0;
    bool consume = false;

protected:
    /// Reads the keys that every kind has: id, name, type and position.
    void ReadIdentity(const Json& record);
    void ReadState(const Json& record);
    static Vec2 ReadPosition(const Json& position);
};

}  // namespace skirmish
