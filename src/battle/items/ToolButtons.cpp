/*
 * Implements the hold-to-use buttons of the tool bar. The base class connects press and release to
 * OnDown and OnUp and passes them the local player. Each OnDown checks its conditions, answers a
 * failed one with a notice or a log entry, and otherwise starts the progress bar for a bag item or
 * a map item. The action itself is left to that item when the bar is full.
 */
#include "battle/items/ToolButtons.h"

#include "battle/Inventory.h"
#include "battle/PlayerComponent.h"
#include "battle/PlayerManager.h"
#include "battle/items/FindOnMap.h"
#include "battle/items/HoldProgress.h"
#include "battle/items/kinds/C4.h"
#include "battle/items/kinds/Mine.h"
#include "battle/items/kinds/RealiveCard.h"
#include "framework/Logger.h"
#include "framework/MessageLines.h"
#include "framework/Utils.h"
#include "framework/ui/EventTriggerListener.h"

namespace skirmish {

namespace {

// Measured from the player to the position in the bomb's record, in the units of Distance.
constexpr float kDefuseDistance = 20;

}  // namespace

void HoldToolButton::OnCreate() {
    // Wraps a member handler as a listener callback. The player is looked up at each press or
    // release, not when the button is created, so without a local player the event is ignored.
    const auto withPlayer = [this](void (HoldToolButton::*handler)(PlayerComponent&)) {
        return [this, handler](const SceneObject&) {
            if (auto* player = PlayerManager::Instance().localPlayerComponent.Get()) (this->*handler)(*player);
        };
    };
    auto& listener = EventTriggerListener::Get(Object());
    listener.onDown.Add(this, withPlayer(&HoldToolButton::OnDown));
    listener.onUp.Add(this, withPlayer(&HoldToolButton::OnUp));
}

// Fits tools that hold a map item. A tool that starts the bar for a bag item must override this,
// because the two kinds use different events.
void HoldToolButton::OnUp(PlayerComponent&) { HoldProgress::StopMapItem(); }

void MineToolButton::OnDown(PlayerComponent& player) {
    if (player.inventory->detectMines.empty()) return Utils::SendTopNotice("没有探测到的雷");
    MapItemBase* mine = player.inventory->GetADetectedMine();
    // The list can have entries and still yield no mine, so the pointer is checked separately.
    if (!mine) return Logger::LogError("没有找到任何雷!!!");
    HoldProgress::Start(*mine, mine->InfoAs<MineGameItemInfo>().clearTime, "排雷中");
}

void MineToolButton::OnUp(PlayerComponent& player) {
    if (!player.inventory->detectMines.empty()) HoldProgress::StopMapItem();
}

void C4PointButton::OnCreate() {
    // The base call connects press and release; without it the button would only react to
    // UseC4PointDone.
    HoldToolButton::OnCreate();
    Subscribe(UIEvents::UseC4PointDone, Group::UI, &C4PointButton::OnPlanted);
}

void C4PointButton::OnDown(PlayerComponent& player) {
    if (player.state != ROLE_STATE::ALIVE) return Utils::SendTopNotice("当前状态无法埋包");
    if (!player.isInC4Point()) return Utils::SendTopNotice("当前位置无法使用");
    // The bomb is still in the bag here, so the bar is started for a GameItemBase, and OnUp stops
    // it with StopBagItem.
    GameItemBase* bomb = player.inventory->GetItem(ITEM_TYPE::C4);
    if (!bomb) return PostLogLine(MsgTextType::Notice, "你没有C4");
    HoldProgress::Start(*bomb, bomb->InfoAs<C4GameItemInfo>().useTime, "埋包中");
}

void C4PointButton::OnUp(PlayerComponent& player) {
    // Outside a site the bomb's range check stops the bar, and says why.
    if (player.isInC4Point() && player.inventory->hasC4()) HoldProgress::StopBagItem();
}

void ClearC4Button::OnDown(PlayerComponent& player) {
    if (player.state != ROLE_STATE::ALIVE) return Utils::SendTopNotice("当前状态无法拆包");
    if (!player.isInC4Point()) return Utils::SendTopNotice("进入埋包点才能拆包");
    const auto bombs = FindOnMap<C4MapItem>();
    if (bombs.empty()) return Logger::LogError("没有找到c4!!!");
    // A bomb may also lie on the map unplanted, so an armed one is preferred. If none is armed,
    // the first one found is taken, which front() allows because the list is not empty here.
    const auto planted = std::ranges::find_if(bombs, &C4MapItem::IsUsed);
    C4MapItem& bomb = planted != bombs.end() ? **planted : *bombs.front();
    // Being in a site is not enough, since the bomb may be at another one. Exactly 20 still
    // passes.
    if (Distance(player.GetPosition(), bomb.info->position) > kDefuseDistance) return Utils::SendTopNotice("距离太远");
    HoldProgress::Start(bomb, bomb.InfoAs<C4GameItemInfo>().useTime, "拆包中");
}

void RealiveCardButton::OnDown(PlayerComponent& player) {
    if (!player.isInRealiveCard) return PostLogLine(MsgTextType::Notice, "当前位置无法使用");
    if (player.isDown()) return PostLogLine(MsgTextType::Notice, "当前状态无法使用");
    // The marker is held weakly and may be gone although the flag is still set, hence the second
    // check.
    RealiveCardMapItem* marker = player.curReAliveCardMapItem.Get();
    if (!marker) return PostLogLine(MsgTextType::Notice, "当前没有复活卡");
    // For this tool the length of the hold comes from the record's life field.
    HoldProgress::Start(*marker, marker->InfoAs<RealiveCardGameItemInfo>().life, "救援中");
}

}  // namespace skirmish
