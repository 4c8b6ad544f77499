#pragma once

#include "framework/BehaviorBase.h"

namespace skirmish {

class GameItemBaseInfo;

/// What the rows of the pick list and the bag share: an item's picture, name and traits, and a tap anywhere.
class ItemRow : public BehaviorBase {
public:
    static constexpr float kHeight = 100;

protected:
    void Draw(std::shared_ptr<GameItemBaseInfo> record);
    virtual void OnClick() = 0;

    std::shared_ptr<GameItemBaseInfo> info;

private:
    void OnCreate() override { Button(Object()).OnClick(this, &ItemRow::OnClick); }
};

}  // namespace skirmish
