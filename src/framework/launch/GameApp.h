#pragma once

#include "framework/MonoSingleton.h"

namespace skirmish {

/// The root of the running app.
class GameApp : public MonoSingleton<GameApp> {
public:
    /// Starts the services in order and opens the login scene. The first step that fails ends it.
    Task<> StartGame();

    /// Asks the web service about this version, then opens the login scene or offers the newer app.
    Task<> checkVersion();

    std::string appVersion = "1.0.0";

private:
    void OnDestroy() override;
    void OnYes() const;

    std::string updateUrl;
};

}  // namespace skirmish
