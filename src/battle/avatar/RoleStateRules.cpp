/*
 * Reacts to the local avatar's role state with notices, sounds and start-point events. Apply picks
 * the handler from the state the avatar already holds, so that state must be set before the call.
 * In quick games, spawning and dying both lead to a notice whose callback revives the player; in
 * TuanDui and ZhanDian games, the start point is shown on death and hidden again on the way back.
 */
#include "battle/avatar/RoleStateRules.h"

#include "battle/PlayerManager.h"
#include "battle/effects/WaitRescueComponent.h"
#include "battle/points/C4Point.h"
#include "framework/Logger.h"
#include "framework/MessageLines.h"
#include "framework/audio/AudioManager.h"
#include "framework/ui/UIManager.h"

namespace skirmish {

namespace {

bool IsQuickGame() { return PlayerManager::Instance().IsQuickGame(); }
bool RevivesAtStartPoint() { return PlayerManager::Instance().IsGameType({GAME_TYPE::TuanDui, GAME_TYPE::ZhanDian}); }

}  // namespace

// The push itself is read only for RESCUE. A value outside the enum's cases falls through to the
// log.
void RoleStateRules::Apply(const Json& push) {
    switch (Player().state) {
        case ROLE_STATE::NONE: return OnSpawned();
        case ROLE_STATE::INIT:
            PostTopLine(MsgTextType::userFailed, InRed(" 无敌状态中 "));
            return ShowStartPoint(false);
        case ROLE_STATE::ALIVE: return OnAlive();
        case ROLE_STATE::DEAD: return OnDead();
        case ROLE_STATE::RESCUE: return OnDowned(push);
    }
    Logger::LogError("未知的角色状态{}", static_cast<int>(Player().state));
}

void RoleStateRules::OnDestroy() {
    // The overlay outlasts the game; its countdown must not follow the player into the lobby.
    if (UIManager::Instance().uiRoot) UIManager::Instance().HidePanel("CommonCanvas/TimeNoticePanel");
}

void RoleStateRules::OnSpawned() {
    Logger::Log("角色刚出生,状态NONE");
    if (IsQuickGame()) ReviveAfterNotice("10秒后开始战斗");
}

void RoleStateRules::OnAlive() {
    // exchange returns the old flag while setting it: false on the first activation, true on later
    // ones, which chooses between the activation and the revival messages.
    const bool revived = std::exchange(isFirstReactive, true);
    if (IsQuickGame()) AudioManager::Instance().PlaySound(revived ? AudioNames::realive2 : AudioNames::reactive);
    PostTopLine(MsgTextType::userAlive, InRed(revived ? "您已成功复活" : "您已经成功激活"));
    ShowStartPoint(false);
    if (!PlayerManager::Instance().IsGameType({GAME_TYPE::MaiBao})) return;
    for (auto* site : C4Point::All()) site->ShowLinkLine();
}

void RoleStateRules::OnDead() {
    Logger::Log("本人阵亡，锁枪");
    if (IsQuickGame()) ReviveAfterNotice("阵亡锁枪,10秒后复活");
    if (RevivesAtStartPoint())
        UIManager::Instance().ShowTimeNotice("提示", 3, "您已战败并锁枪，回出生点复活，继续战斗");
    // Has an effect only in the two types that revive at a start point. OnAlive and the INIT case
    // send the matching hide.
    ShowStartPoint(true);
}

void RoleStateRules::OnDowned(const Json& push) const {
    // Without "info" this is null, and the time and the killer fall back to the getters' defaults.
    const Json info = push.value("info", Json());
    const int seconds = Utils::GetJsonInt(info, "time");
    Fire(UIEvents::OnTimeCount, Group::UI, "请原地等待队友救援", seconds);
    // Reuses the component if the avatar has one, so being downed again does not stack a second
    // countdown.
    Object().GetOrAddComponent<WaitRescueComponent>().TimeCount(seconds, Utils::GetJsonString(info, "kill"));
}

// The revival is passed to the notice as its callback and bound to this component.
void RoleStateRules::ReviveAfterNotice(const std::string& text) {
    UIManager::Instance().ShowTimeNotice("提示", 10, text, Bind(this, [this](const Json&) { Player().AutoRealive(); }));
}

void RoleStateRules::ShowStartPoint(bool show) const {
    if (RevivesAtStartPoint()) Fire(UIEvents::ShowStartPoint, Group::UI, Player().groupIndex, show);
}

}  // namespace skirmish
