#pragma once

#include "framework/ui/PanelCanvas.h"
#include "platform/core/Json.h"

namespace skirmish {

class PlayerComponent;

/// The pre-game lobby: a team picker, and the buttons that claim the room, start its game or join a running one.
/// The game itself opens when the server says that it has started.
class GameInitPanel : public BehaviorBase {
public:
    static constexpr auto kTemplate = "UI/Prefabs/Game/GameInitPanel.prefab";

private:
    void OnCreate() override;
    void ShowTeamPicker();
    void CheckJoinMode();

    void OnRoomOwnerState(const Json& push);
    void OnGroupState(PlayerComponent* player);

    void OnRoomOwner();
    void OnStart();
    void OnStart2();
    void LeaveRoom();

    Button ownerBtn;
    Button startBtn;
    Button startBtn2;
};

using GameLobbyCanvas = PanelCanvas<GameInitPanel>;

}  // namespace skirmish
