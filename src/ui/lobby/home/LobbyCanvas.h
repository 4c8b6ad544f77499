#pragma once

#include "framework/ui/ScreenCanvas.h"

namespace skirmish {

/// The lobby panel and the gear's device panel, which take turns.
class LobbyCanvas : public ScreenCanvas {
public:
    /// Fetches the player's mail into the data store. A failure leaves the list as it was.
    static Task<> QueryMail();

    Task<> LoadAssets() override;
    void ShowDevicePanel();

private:
    void OnCreate() override;
    void ShowLobbyPanel(bool isShow);

    SceneObject lobbyPanel;
    SceneObject devicePanel;
};

}  // namespace skirmish
