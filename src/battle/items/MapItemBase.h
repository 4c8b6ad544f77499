#pragma once

#include "battle/items/GameItemBaseInfo.h"
#include "framework/BehaviorBase.h"

namespace skirmish {

class PlayerComponent;

/// An item lying on the map. Its detectors show it to the local player and put it within reach.
class MapItemBase : public BehaviorBase {
public:
    virtual void SetInfo(std::shared_ptr<GameItemBaseInfo> record);
    virtual void Show(bool isShow) { icon.SetActive(isShow); }
    /// For a mine or a bomb: planted and armed.
    bool IsUsed() const { return info->state == ITEM_STATE::USED; }

    /// The progress bar that was started for it is full.
    virtual void UseProgressDone() { Picked(); }
    /// Called on every step of that bar; a kind that is bound to a place stops the bar here.
    virtual void CheckRange() {}
    virtual void Picked() {}
    virtual void Used() {}
    /// The server reports that it went off. Takes the local avatar.
    virtual void OnTrigger(PlayerComponent*) {}

    /// The record as its kind's class; throws when it is of another.
    template <class Info>
    const Info& InfoAs() const {
        return dynamic_cast<const Info&>(*info);
    }

    std::shared_ptr<GameItemBaseInfo> info;
    std::string id;
    SceneObject icon;

protected:
    void OnCreate() override;

    // A kind with rules of its own for a range adds its own detector here.
    virtual void SetViewDetect();
    virtual void SetOpDetect();
    virtual void SetTriggerDetect() {}

    template <class Detect, class Item, class... Arguments>
    static void AddDetect(Item* item, Arguments... arguments) {
        item->Object().template AddComponent<Detect>(*item, arguments...);
    }
};

}  // namespace skirmish
