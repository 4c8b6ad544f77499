#pragma once

#include "framework/BehaviorBase.h"

namespace skirmish {

class LobbyCanvas;

/// The hub of a signed-in player: the profile, the menus, and the panels that open over them.
class LobbyPanel : public BehaviorBase {
public:
    LobbyCanvas* lobbyCanvas = nullptr;

private:
    void OnCreate() override;

    /// Attaches `Panel` to a hidden child, which the button opens and which closes itself.
    template <class Panel>
    void AddSubPanel(std::string_view name, std::string_view buttonPath);

    void OnDevice();
    void OnRoom();
    void OnMap();
    void OnProps();
    void OnRule();
    void OnClearCache();
};

}  // namespace skirmish
