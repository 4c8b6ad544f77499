#pragma once

#include <functional>
#include <string>

#include "framework/scenes/SceneType.h"
#include "platform/core/Task.h"

namespace skirmish {

/// Says what one screen brings up and takes down. A new one is made for every visit.
class SceneBase : public Owner {
public:
    SceneBase(std::string name, SceneType type) : name(std::move(name)), type(type) {}

    /// Runs LoadAssets and OnEnter behind the loading scene, then shows this one.
    Task<> OnLoad();

    virtual Task<> OnEnter();
    virtual Task<> OnExit();
    virtual Task<> LoadAssets();

    const std::string name;
    const SceneType type;
    std::function<void(const std::string& description, float fraction)> onProgress;

private:
    void Report(const std::string& description, float fraction) const;
};

/// A scene whose content is its interface canvas.
class CanvasScene : public SceneBase {
public:
    using SceneBase::SceneBase;

    Task<> OnExit() override;
    Task<> LoadAssets() override;
};

/// A canvas scene that has no enter step, not even the log line.
class QuietCanvasScene : public CanvasScene {
public:
    using CanvasScene::CanvasScene;

    Task<> OnEnter() override { co_return; }
};

using LoginScene = CanvasScene;
using RoleScene = CanvasScene;
using GameLobbyScene = CanvasScene;
using LobbyScene = QuietCanvasScene;
using MapScene = QuietCanvasScene;
using PropsScene = QuietCanvasScene;
using RoomScene = QuietCanvasScene;
using RuleScene = QuietCanvasScene;

}  // namespace skirmish
