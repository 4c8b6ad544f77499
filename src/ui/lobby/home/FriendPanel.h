#pragma once

#include "framework/BehaviorBase.h"

namespace skirmish {

/// There is no friend list: the panel tells how to play with friends, and closes.
class FriendPanel : public BehaviorBase {
    void OnCreate() override { Find<Button>("CloseBtn").OnClick(this, &FriendPanel::OnClose); }
    void OnClose() { SetActive(false); }
};

}  // namespace skirmish
