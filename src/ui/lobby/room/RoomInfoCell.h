#pragma once

#include "framework/BehaviorBase.h"
#include "platform/core/Json.h"

namespace skirmish {

/// One room of the list. Its button makes it the current room and hands over to the room controller.
class RoomInfoCell : public BehaviorBase {
public:
    void SetData(const Json& record);

private:
    void OnCreate() override { Find<Button>("EnterBtn").OnClick(this, &RoomInfoCell::OnRoomClick); }
    void OnRoomClick();
    void HandleRoomClick();

    Json data;
};

}  // namespace skirmish
