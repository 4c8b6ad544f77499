#pragma once

#include "framework/BehaviorBase.h"

namespace skirmish {

/// Takes the app from an empty window to its first screen.
class GameLaunch : public BehaviorBase {
public:
    /// Launches the app on the current engine. A step that fails is logged and shown to the user.
    static Task<> Start();

private:
    Task<> Run();
    Task<> InitAppVersion();
    Task<> InitChannel();
    /// The whole text, untrimmed. A file that cannot be read fails the launch.
    Task<std::string> ReadPackagedText(std::string fileName);
};

}  // namespace skirmish
