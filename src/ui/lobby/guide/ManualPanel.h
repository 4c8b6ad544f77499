#pragma once

#include "framework/BehaviorBase.h"

namespace skirmish {

/// The manual. Its children are its pages, and it always opens on the first.
class ManualPanel : public BehaviorBase {
    void OnCreate() override;
    void NextPage();
    void Cancel();
    void TurnTo(std::size_t index);

    std::vector<SceneObject> pages;
    std::size_t curIndex = 0;
};

}  // namespace skirmish
