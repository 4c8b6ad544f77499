#pragma once

#include "framework/BehaviorBase.h"

namespace skirmish {

class AssetbundleUpdater;

/// Takes the app from an empty window to its first screen.
class GameLaunch : public BehaviorBase {
public:
    /// Launches the app on the current engine. A step that fails is logged and shown to the user.
    static Task<> Start();

    // Steps for a launch that updates first. Start does not take them.

    /// An updater with no screen.
    void CreateUpdater();
    /// The launch screen, with an updater on it.
    void LoadLaunchScreen();
    /// A tip for the updater to use up.
    static void LoadNoticeTip();

    Weak<AssetbundleUpdater> updater;

private:
    Task<> Run();
    Task<> InitAppVersion();
    Task<> InitChannel();
    /// The whole text, untrimmed. A file that cannot be read fails the launch.
    Task<std::string> ReadPackagedText(std::string fileName);
};

}  // namespace skirmish
