/*
 * Runs one modal tip at a time on a window object handed in from outside. The Show methods turn
 * their buttons into a list of choices, which Open draws and OnButton matches against the clicked
 * place. An answer closes the tip, runs its callback and then releases the tasks held in
 * WaitForResponse. SetUIGameObject must come first, or Open only logs an error.
 */
#include "framework/ui/UINoticeTip.h"

#include "framework/Logger.h"
#include "framework/MessageLines.h"

namespace skirmish {
namespace {

constexpr std::array kPlaces = {"ContentRoot/ButtonOne", "ContentRoot/ButtonTwo", "ContentRoot/ButtonThree"};

}  // namespace

void UINoticeTip::SetUIGameObject(const SceneObject& object) {
    // Setting the same object again must not attach a second set of click handlers.
    if (object == go) return;
    go = object;
    if (!go) return;
    for (std::size_t place = 0; place < kPlaces.size(); ++place) {
        go.Find(kPlaces[place]).Find<Button>("Button").OnClick(this, [this, place] { OnButton(place); });
    }
    go.SetActive(isShowing);
}

void UINoticeTip::ShowOneButtonTip(const std::string& title, const std::string& content, const std::string& btnText,
                                   Callback callback) {
    Open(title, content, {{1, btnText, std::move(callback)}});
}

void UINoticeTip::ShowTwoButtonTip(const std::string& title, const std::string& content, const std::string& firstText,
                                   const std::string& secondText, Callback first, Callback second) {
    Open(title, content, {{0, firstText, std::move(first)}, {2, secondText, std::move(second)}});
}

void UINoticeTip::ShowThreeButtonTip(const std::string& title, const std::string& content, const std::string& firstText,
                                     const std::string& secondText, const std::string& thirdText, Callback first,
                                     Callback second, Callback third) {
    Open(title, content,
         {{0, firstText, std::move(first)}, {1, secondText, std::move(second)}, {2, thirdText, std::move(third)}});
}

// This leaves the window, the choices and the waiters alone, so an open tip is not disturbed.
void UINoticeTip::ShowOneButtonTip2(const std::string& title, const std::string& content) const {
    if (!isInGameScene || !isInGameScene()) return;
    PostLogLine(MsgTextType::Notice, InRed(title + ":" + content));
}

Task<> UINoticeTip::WaitForResponse() {
    // Replacing the open tip does not release its waiters; they go on until a later tip is
    // answered.
    if (lastClickIndex == -1) co_await waiters.emplace_back().GetTask();
}

void UINoticeTip::Open(const std::string& title, const std::string& content, std::vector<Choice> newChoices) {
    if (!go) {
        Logger::LogError("You should set UIGameObject first!");
        return;
    }
    isShowing = true;
    lastClickIndex = -1;
    choices = std::move(newChoices);
    go.Find<Label>("BgRoot/BgParent/WinTitle").SetText(title);
    go.Find<Label>("ContentRoot/NoticeInfo").SetText(content);
    // The previous tip may have used other places, so all are hidden before the new choices show
    // theirs.
    for (const char* place : kPlaces) go.Find(place).SetActive(false);
    for (const auto& choice : choices) {
        const SceneObject container = go.Find(kPlaces[choice.place]);
        container.Find<Button>("Button").SetText(choice.text);
        container.SetActive(true);
    }
    go.SetActive(true);
}

void UINoticeTip::OnButton(std::size_t place) {
    // Taking the choices out makes a second click on the same tip find nothing. The local copy
    // also keeps the running callback alive if it opens another tip, which overwrites the member.
    const auto answered = std::exchange(choices, {});
    // The reported index is the position among the choices, not the place: in a two-button tip,
    // ButtonThree is place 2 but answers with index 1.
    const auto choice = std::ranges::find(answered, place, &Choice::place);
    if (choice == answered.end()) return;
    // Closed before the callback, so that a tip which the callback opens stays open.
    lastClickIndex = static_cast<int>(choice - answered.begin());
    isShowing = false;
    go.SetActive(false);
    // Taken before the callback, so that tasks waiting for a tip which it opens are not released
    // by this answer.
    const auto waiting = std::exchange(waiters, {});
    if (choice->callback) Guarded(choice->callback);
    for (const auto& waiter : waiting) waiter.Resolve();
}

}  // namespace skirmish
