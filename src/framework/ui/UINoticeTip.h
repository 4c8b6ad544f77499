#pragma once

#include <array>

#include "framework/MonoSingleton.h"

namespace skirmish {

/// The one modal tip. Opening another replaces the open one, whose callbacks are then never called.
///
/// A tip outlives the panel that opened it, so make a callback that uses its opener with Bind.
class UINoticeTip : public MonoSingleton<UINoticeTip> {
public:
    using Callback = std::function<void()>;

    void SetUIGameObject(const SceneObject& object);

    void ShowOneButtonTip(const std::string& title, const std::string& content, const std::string& btnText = "确定",
                          Callback callback = {});
    void ShowTwoButtonTip(const std::string& title, const std::string& content, const std::string& firstText,
                          const std::string& secondText, Callback first, Callback second);
    void ShowThreeButtonTip(const std::string& title, const std::string& content, const std::string& firstText,
                            const std::string& secondText, const std::string& thirdText, Callback first,
                            Callback second, Callback third);

    /// Never a dialog: a red line in the message log during a match, and nothing elsewhere.
    void ShowOneButtonTip2(const std::string& title, const std::string& content) const;

    /// Hides the tip without answering it.
    void HideTip() const { go.SetActive(false); }

    /// Ends once the open tip has been answered; at once when none is open.
    Task<> WaitForResponse();

    bool IsShowing() const { return isShowing; }
    /// The index of the button that answered the last tip; -1 while one is open.
    int LastClickIndex() const { return lastClickIndex; }

    void Dispose() override { go.Destroy(); }

    /// Says whether a match is on display. The start sequence provides it.
    static inline std::function<bool()> isInGameScene;

private:
    struct Choice {
        std::size_t place;
        std::string text;
        Callback callback;
    };

    void Open(const std::string& title, const std::string& content, std::vector<Choice> newChoices);
    void OnButton(std::size_t place);

    SceneObject go;
    std::vector<Choice> choices;
    std::vector<Completion<>> waiters;
    bool isShowing = false;
    int lastClickIndex = 0;
};

}  // namespace skirmish
