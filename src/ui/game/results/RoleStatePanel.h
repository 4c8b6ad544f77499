#pragma once

#include "framework/BehaviorBase.h"
#include "framework/GameTypes.h"
#include "platform/core/Json.h"

namespace skirmish {

class GamePanel;

/// Covers the display when the game is over, or over for this player, and leads out of it.
class RoleStatePanel : public BehaviorBase {
public:
    explicit RoleStatePanel(GamePanel& gamePanel) : gamePanel(gamePanel) {}

    /// Opens the personal sheet and asks the server for what goes on it.
    void ShowResult();

private:
    void OnCreate() override;
    void OnRoleState(ROLE_STATE state);
    void OnGameState(GameState state);
    void OnQueryResult(const Json& reply) const;
    void OnEndBtn() const;
    void OnLeaveRoom() const;
    void ShowNotice(std::string_view text) const;

    GamePanel& gamePanel;
};

}  // namespace skirmish
