#pragma once

#include "framework/MonoSingleton.h"
#include "framework/ui/UIRoot.h"
#include "platform/core/Json.h"

namespace skirmish {

/// The way to the interface root and its overlay.
class UIManager : public MonoSingleton<UIManager> {
public:
    void Register(const std::string& sceneName, ScreenEntry screen) { screens[sceneName] = std::move(screen); }

    /// Creates the interface root.
    void StartGame();

    Task<> LoadSceneAssets(std::string sceneName);
    void UnloadSceneAssets(const std::string& sceneName);

    /// The modal spinner. It hides itself after `timeout` seconds.
    void ShowLoading(float timeout, const std::string& text);
    void HideLoading();

    void UpdateProgress(const std::string& description, float progress);
    void HideProgress() { HidePanel("CommonCanvas/ProgressPanel"); }
    void HidePanel(const std::string& path);

    /// Shows count - 1 at once and calls `done` when the count reaches 0. It replaces a running notice.
    void ShowTimeNotice(const std::string& title, int count, const std::string& description,
                        std::function<void(const Json&)> done = {});

    /// Logs the `code` object of a failed web reply; null when there was no reply.
    static void ShowCodeMsg(const Json& code);

    Weak<UIRoot> uiRoot;

private:
    std::map<std::string, ScreenEntry> screens;
};

}  // namespace skirmish
