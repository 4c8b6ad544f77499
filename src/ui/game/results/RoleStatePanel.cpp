/*
 * Puts up a notice when the player is out or the game has ended, and decides where the end button
 * leads from there. After a death that counts as final, the personal sheet follows the notice with
 * a delay and is filled once the server's reply arrives. The button goes by the game state and
 * type at the moment of the click, not by the event that opened the panel.
 */
#include "ui/game/results/RoleStatePanel.h"

#include "framework/Logger.h"
#include "framework/scenes/GameSceneManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UINoticeTip.h"
#include "net/GameClient.h"
#include "net/NetEvents.h"
#include "net/NetManager.h"
#include "net/Routes.h"
#include "net/SocketReply.h"
#include "net/web/GameDataManager.h"
#include "ui/game/CurrentMatch.h"
#include "ui/game/GamePanel.h"
#include "ui/game/results/PersonResult.h"

namespace skirmish {
namespace {

// Two places depend on this: OnRoleState skips the defeat notice in these game types, and OnEndBtn
// only closes the panel.
bool RevivesAtStartPoint() { return PlayerManager::Instance().IsGameType({GAME_TYPE::TuanDui, GAME_TYPE::ZhanDian}); }

}  // namespace

void RoleStatePanel::OnCreate() {
    Find<Button>("EndBtn").OnClick(this, &RoleStatePanel::OnEndBtn);
    Subscribe(NetEvents::OnRoleState, Group::UI, &RoleStatePanel::OnRoleState);
    Subscribe(NetEvents::OnGameState, Group::UI, &RoleStatePanel::OnGameState);
}

void RoleStatePanel::OnRoleState(ROLE_STATE state) {
    if (state != ROLE_STATE::DEAD || RevivesAtStartPoint() || PlayerManager::Instance().IsQuickGame()) return;
    ShowNotice("您已战败并锁枪，休息一下，等待下一局吧");
    UIManager::Instance().ShowLoading(3, "");
    After(2, [this] { ShowResult(); });
}

void RoleStatePanel::OnGameState(GameState state) {
    if (state == GameState::END) ShowNotice("游戏已结束，再来一局吧！");
}

void RoleStatePanel::ShowNotice(std::string_view text) const {
    Find<Label>("Notice/Text").SetText(text);
    SetActive(true);
}

void RoleStatePanel::ShowResult() {
    // The sheet opens before the reply is there, so the row keeps its earlier contents until
    // OnQueryResult fills it. A reply that is not OK leaves it that way.
    gamePanel.personResult->Show(true);
    NetManager::Instance().Send(Routes::getBattleRecord, Json::object(), Bind(this, &RoleStatePanel::OnQueryResult));
}

void RoleStatePanel::OnQueryResult(const Json& reply) const {
    if (!SocketReply::IsOk(reply)) return;
    gamePanel.personResult->AddResults(reply.at("data").get_ref<const Json::array_t&>());
    Logger::Log("显示个人结果 " + JsonText(reply));
}

void RoleStatePanel::OnEndBtn() const {
    const bool hasRounds = CurrentRoom().gameType == GAME_TYPE::MaiBao;
    if (PlayerManager::Instance().curGameState == GameState::END) {
        // An ended game leaves the room, except for a MaiBao match with rounds still to play,
        // which loads the lobby scene without leaving the room.
        if (!hasRounds || GameDataManager::Instance().isLastRound()) return OnLeaveRoom();
        SetActive(false);
        GameSceneManager::Instance().LoadScene(SceneNames::gamelobby, SceneType::GameLobby);
    } else if (LocalAvatar().isDead()) {
        if (hasRounds) return UINoticeTip::Instance().ShowOneButtonTip("注意", "游戏未结束,请等待");
        if (RevivesAtStartPoint()) return SetActive(false);
        OnLeaveRoom();
    }
}

void RoleStatePanel::OnLeaveRoom() const {
    SetActive(false);
    GameClient::Instance().Leave(RoomExit::GameOver);
}

}  // namespace skirmish
