#pragma once

#include "battle/items/GameItemBaseInfo.h"
#include "platform/core/Owner.h"

namespace skirmish {

class PlayerComponent;

/// An item in the local player's bag. It ends when it leaves the bag, so others hold it by Weak.
class GameItemBase : public Owner {
public:
    explicit GameItemBase(std::shared_ptr<GameItemBaseInfo> info) : info(std::move(info)) {}

    virtual void SetData(const Json& record) { info->SetData(record); }
    /// The server has confirmed a use, or a hold is complete.
    virtual void Used() {}
    /// It has just been put into the bag.
    virtual void Assigned() {}
    /// The progress bar that was started for it is full.
    virtual void UseProgressDone();
    /// Called on every step of that bar; a kind that is bound to a place stops the bar here.
    virtual void CheckRange() {}

    void SetOwner(PlayerComponent* avatar) { owner = avatar; }
    const std::string& GetId() const { return info->id; }

    /// The record as its kind's class; throws when it is of another.
    template <class Info>
    const Info& InfoAs() const {
        return dynamic_cast<const Info&>(*info);
    }

    /// The body of a request to use or drop the item at a place: its id and the position to two decimals.
    static Json PlaceRequest(const std::string& id, Vec2 position);

    const std::shared_ptr<GameItemBaseInfo> info;
    PlayerComponent* owner = nullptr;  ///< the avatar that the bag belongs to
};

}  // namespace skirmish
