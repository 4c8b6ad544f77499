#pragma once

#include "framework/BehaviorBase.h"
#include "platform/core/Json.h"

namespace skirmish {

/// A sheet of results over the display. Its end button only closes it; RoleStatePanel leads out of the game.
class ResultSheet : public BehaviorBase {
public:
    void Show(bool isShow) const { SetActive(isShow); }

protected:
    void OnCreate() override { Find<Button>("EndBtn").OnClick(this, &ResultSheet::OnEndBtn); }

private:
    void OnEndBtn() const { Show(false); }
};

}  // namespace skirmish
