/*
 * Sets up the tool bar once for the game type and the player's group, then follows events. Role
 * changes rewrite the caption and hint of AliveTool, and in the bomb game bag changes decide
 * whether C4Point shows. The Bag button goes straight to the BagPanel handed in, whose Show both
 * opens and closes it.
 */
#include "ui/game/items/LeftMenuPanel.h"

#include "battle/Inventory.h"
#include "battle/items/ToolButtons.h"
#include "battle/worn/PlayerBag.h"
#include "framework/Logger.h"
#include "framework/ui/UIEvents.h"
#include "net/NetEvents.h"
#include "ui/game/CurrentMatch.h"
#include "ui/game/items/BagPanel.h"

namespace skirmish {

void LeftMenuPanel::OnCreate() {
    Find<Button>("AliveTool").OnClick(this, &LeftMenuPanel::OnAliveClick);
    Find<Button>("Bag").OnClick(&bagPanel, &BagPanel::Show);
    Find<Button>("DetectMine").OnClick(this, [] { LocalAvatar().inventory->DetectMinesInView(); });
    Find("MineTool").AddComponent<MineToolButton>();
    Find("C4Point").AddComponent<C4PointButton>();
    Find("ClearC4").AddComponent<ClearC4Button>();
    Find("RealiveCard").AddComponent<RealiveCardButton>();

    Subscribe(UIEvents::OnPlayerBag, Group::UI, &LeftMenuPanel::OnPlayerBag);
    Subscribe(NetEvents::OnRoleState, Group::UI, &LeftMenuPanel::OnRoleState);
    Subscribe(UIEvents::OnBagChange, Group::UI, &LeftMenuPanel::OnBagChange);
    ChooseTools();
}

void LeftMenuPanel::ChooseTools() const {
    const auto& match = PlayerManager::Instance();
    const bool hasMines = match.IsGameType({GAME_TYPE::HuangYe, GAME_TYPE::TuanDui});
    const bool hasBomb = match.IsGameType({GAME_TYPE::MaiBao});
    Find("Bag").SetActive(!match.IsQuickGame());
    Find("RealiveCard").SetActive(match.IsGameType({GAME_TYPE::HuangYe}));
    Find("DetectMine").SetActive(hasMines);
    Find("MineTool").SetActive(hasMines);
    // Group 1 starts with the planting tool and the others with the clearing one; without a bomb
    // both are hidden.
    Find("C4Point").SetActive(hasBomb && match.IsLocalGroup(1));
    Find("ClearC4").SetActive(hasBomb && !match.IsLocalGroup(1));
}

void LeftMenuPanel::OnPlayerBag(PlayerBag*) { Find<Label>("Bag/Name").SetText("道具包"); }

void LeftMenuPanel::OnRoleState(ROLE_STATE state) {
    constexpr std::array kCaptions = {"准备", "", "复活", "复活"};  // RESCUE changes nothing
    // The caption is looked up by the state's number, so the array must follow the enum's order. A
    // value of 4 or more returns and leaves the old text, as does a negative one, which the cast
    // makes huge.
    const auto index = static_cast<std::size_t>(state);
    if (index >= kCaptions.size()) return;
    Find<Label>("AliveTool/Text").SetText(kCaptions[index]);
    Find<Label>("AliveTool/tip").SetText(state == ROLE_STATE::NONE ? "开局先跑到出生点，并点击准备" : "");
}

void LeftMenuPanel::OnBagChange() {
    // From the first bag change on, carrying the bomb decides, not the group that ChooseTools went
    // by.
    if (CurrentRoom().gameType == GAME_TYPE::MaiBao) Find("C4Point").SetActive(LocalAvatar().inventory->hasC4());
}

void LeftMenuPanel::OnAliveClick() const {
    const PlayerComponent& avatar = LocalAvatar();
    Logger::Log("当前的用户 state :{}", static_cast<int>(avatar.state));
    avatar.OnLiveClick();
}

}  // namespace skirmish
