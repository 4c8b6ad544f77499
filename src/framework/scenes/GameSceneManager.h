#pragma once

#include <deque>
#include <map>

#include "framework/MonoSingleton.h"
#include "framework/scenes/SceneBase.h"
#include "platform/core/Json.h"

namespace skirmish {

/// The one place where screens are switched.
class GameSceneManager : public MonoSingleton<GameSceneManager> {
public:
    using SceneFactory = std::function<std::unique_ptr<SceneBase>(const std::string& name)>;

    void Register(SceneType type, SceneFactory factory) { factories[type] = std::move(factory); }

    /// Loads the scene bundle.
    void StartGame();

    /// Exits the current scene and enters the named one. It begins after the current handler and after the switches
    /// asked for before it, and it goes on when the caller is destroyed on the way.
    /// It is skipped when its turn comes and `isWanted` says no.
    Task<> LoadScene(std::string name, SceneType type, std::function<bool()> isWanted = {});

    /// The scene of the latest switch, from the moment its predecessor has exited.
    const SceneBase* CurrentScene() const { return curScene.get(); }
    bool IsSwitching() const { return !turns.empty(); }

private:
    friend class SceneBase;

    Task<> Switch(std::string name, SceneType type);
    std::unique_ptr<SceneBase> CreateScene(const std::string& name, SceneType type) const;
    void LoadLoading();
    /// What is drawn behind the named scene's canvas, still inactive.
    SceneObject LoadBackdrop(const std::string& name) const;
    static void Activate(const SceneObject& backdrop);

    std::map<SceneType, SceneFactory> factories;
    Json backdrops;
    std::unique_ptr<SceneBase> curScene;
    std::deque<Completion<>> turns;  // one for each switch, the running one first
};

}  // namespace skirmish
