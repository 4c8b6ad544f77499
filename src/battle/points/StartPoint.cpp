/*
 * Shows the start points that concern the local player and records on him that he has reached one.
 * SetData decides whether a point is active, and the ShowStartPoint event may change that later.
 * Entering or staying in an active point that accepts the player leads to Admit, which fires the
 * same event to hide all the points.
 */
#include "battle/points/StartPoint.h"

#include "battle/PlayerComponent.h"
#include "battle/PlayerManager.h"
#include "battle/items/FindOnMap.h"
#include "battle/items/ItemRange.h"
#include "framework/MessageLines.h"
#include "framework/Utils.h"
#include "framework/ui/UIEvents.h"
#include "framework/ui/UIManager.h"

namespace skirmish {

namespace {
// Addresses every point in a ShowStartPoint event. Another number reaches just the points with
// that index.
constexpr int kEveryTeam = -1;
}

// The box takes full sides and the extent half of one, hence the factor of 2.
StartPoint::StartPoint()
    : MapPoint(TriggerShape::Box(2 * ItemRange::startPoint, 2 * ItemRange::startPoint), ItemRange::startPoint) {}

std::vector<StartPoint*> StartPoint::All() { return FindOnMap<StartPoint>(); }

void StartPoint::OnCreate() {
    MapPoint::OnCreate();
    Subscribe(UIEvents::ShowStartPoint, Group::UI, &StartPoint::OnShowStartPoint);
}

void StartPoint::SetData(const Json& record) {
    data = record;
    index = Utils::ToInt(record.at("index"));
    if (record.contains("id")) id = Utils::GetJsonString(record, "id");
    SetActive(true);

    auto& match = PlayerManager::Instance();
    // In this mode every point is shown, whatever its index, and none is stored as the player's
    // own.
    if (match.IsGameType({GAME_TYPE::HuangYe})) return HideToggle(true);
    const bool isOwn = match.IsLocalGroup(index);
    // The local player must exist by the time the record of his own point is read.
    if (isOwn) match.localPlayerComponent->startPoint = this;
    HideToggle(isOwn);

    // Tied to index 1 so that the rule is not announced again for each further point.
    if (match.IsGameType({GAME_TYPE::ZhanDian}) && index == 1) {
        constexpr auto kRule = "占领点开启间隔1分钟";
        PostTopLine(MsgTextType::Notice, kRule);
        Utils::ShowWarnMsg(kRule);
    }
}

// Switches the icon and the flag together. The object itself stays active and can be shown again
// by an event.
void StartPoint::HideToggle(bool isShow) {
    isActive = isShow;
    Find("icon").SetActive(isShow);
}

void StartPoint::OnShowStartPoint(int team, bool isShow) {
    if (team == kEveryTeam || team == index) HideToggle(isShow);
}

bool StartPoint::Accepts(const PlayerComponent& player) const {
    const auto& match = PlayerManager::Instance();
    // Without room information there are no teams to tell apart, so any player is accepted.
    return player.isSameGroup(index) || !match.curRoomInfo || match.IsGameType({GAME_TYPE::HuangYe});
}

void StartPoint::OnEnter(PlayerComponent& player) {
    // Given on entry alone, because OnStay would repeat it.
    if (isActive && !Accepts(player)) PostLogLine(MsgTextType::Warning, "进入敌方出生点");
    OnStay(player);
}

void StartPoint::OnStay(PlayerComponent& player) {
    if (isActive && Accepts(player)) Admit(player);
}

void StartPoint::OnExit(PlayerComponent& player) {
    // Once Admit has hidden the points, walking out leaves the player's two fields as they are.
    if (!isActive) return;
    player.onTouchStartPoint = nullptr;
    player.isOnStartPoint = false;
}

void StartPoint::Admit(PlayerComponent& player) {
    player.isOnStartPoint = true;
    player.onTouchStartPoint = this;
    // Bound to the point, so that a countdown that outlasts the match asks nothing of the next one.
    const auto act = Bind(this, [avatar = Weak(&player)](const Json&) { avatar->OnLiveClick1(); });
    UIManager::Instance().ShowTimeNotice("提示", 3, "您已进入出生点", act);
    // Reaches this point too and makes it inactive, so further stays do not admit the player again
    // and the notice is not repeated.
    Fire(UIEvents::ShowStartPoint, Group::UI, kEveryTeam, false);
}

}  // namespace skirmish
