#pragma once

#include <optional>

#include "framework/BehaviorBase.h"

namespace skirmish {

class GameItemBase;
class MapItemBase;

/// The bar of a timed action on an item in the bag or on the map. The item checks its range on every step, and hears
/// when the bar is full.
class StateProgressPanel : public BehaviorBase {
private:
    void OnCreate() override;
    void OnStateProgress(GameItemBase* target, float seconds, bool start, const std::string& text);
    void OnMapStateProgress(MapItemBase* target, float seconds, bool start, const std::string& text);
    void Switch(Owner* target, float seconds, bool start, const std::string& text);
    void Step(float dt);
    void Finish();

    Bar progressBar;
    Weak<GameItemBase> item;
    Weak<MapItemBase> mapItem;
    /// What the bar was last started for, if anything. The bar stops when that is gone.
    std::optional<Weak<Owner>> subject;
    double duration = 0;
    double elapsed = 0;
};

}  // namespace skirmish
