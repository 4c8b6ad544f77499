#pragma once

#include "framework/MonoSingleton.h"

namespace skirmish {

/// The root of the running app.
class GameApp : public MonoSingleton<GameApp> {
public:
    /// Starts the services in order and opens the login scene. The first step that fails ends it.
    Task<> StartGame();

    std::string appVersion = "1.0.0";

private:
    void OnDestroy() override;
};

}  // namespace skirmish
