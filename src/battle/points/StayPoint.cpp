/*
 * Turns the server's view of one capture point into pictures, voices and notices, and sends back
 * the avatar's crossings of its edge. The first record and each later push both end in
 * UpdateState, which opens or closes the point and then tells the UI. SetData has to fill index
 * and pointName before that call, because Open and Announce read them.
 */
#include "battle/points/StayPoint.h"

#include "battle/PlayerComponent.h"
#include "battle/PlayerManager.h"
#include "battle/items/ItemRange.h"
#include "framework/Logger.h"
#include "framework/MessageLines.h"
#include "framework/Utils.h"
#include "framework/audio/AudioManager.h"
#include "framework/ui/UIEvents.h"
#include "framework/ui/UIManager.h"
#include "net/NetEvents.h"
#include "net/NetManager.h"
#include "net/Routes.h"

namespace skirmish {

StayPoint::StayPoint() : MapPoint(TriggerShape::Circle(ItemRange::stayPoint), ItemRange::stayPoint) {}

void StayPoint::OnCreate() {
    MapPoint::OnCreate();
    Subscribe(NetEvents::OnStayPointState, Group::Net, &StayPoint::OnStayPointState);
}

void StayPoint::SetData(const Json& record) {
    data = record;
    id = Utils::ToText(record.at("id"));
    index = Utils::GetJsonInt(record, "index");
    pointName = Utils::GetJsonString(record, "name");
    ShowPicture(index == 3 ? "staypointc" : (index == 2 ? "staypointb" : "staypointa"));
    UpdateState(Utils::ToInt(record.at("itemState")), kNoTeam);
}

// The push reaches each subscribed point, so one whose id differs must ignore it.
void StayPoint::OnStayPointState(const Json& push) {
    if (Utils::ToText(push.at("id")) == id)
        UpdateState(Utils::ToInt(push.at("itemState")), Utils::ToInt(push.at("index")));
}

// A state other than kOpen or kClosed is still stored and fired, but leaves the point as active as
// it was.
void StayPoint::UpdateState(int state, int team) {
    itemState = state;
    if (state == kOpen) Open();
    if (state == kClosed) Close(team);
    Fire(UIEvents::OnStayPointLink, Group::UI, this, state);
    // This reuses the event name that OnCreate subscribes to, but under the UI group. The bus
    // keeps a separate list for each group, so it does not come back to OnStayPointState.
    Fire(NetEvents::OnStayPointState, Group::UI, state, team, data);
}

void StayPoint::Open() {
    SetActive(true);
    Announce(" 开启");
    constexpr std::array kVoices = {AudioNames::staypoint_open_a, AudioNames::staypoint_open_b,
                                    AudioNames::staypoint_open_c};
    // Index counts from 1, so index 2 plays kVoices[1]. An index outside 1 to 3 opens the point
    // without a voice.
    if (index >= 1 && index <= std::ssize(kVoices)) AudioManager::Instance().PlaySound(kVoices[index - 1]);
}

void StayPoint::Close(int team) {
    SetActive(false);
    // SetData passes kNoTeam, so a point that is already closed in its first record gets a plain
    // notice and no capture sound.
    if (team == kNoTeam) return Announce(" 关闭");
    const bool isOurs = PlayerManager::Instance().IsLocalGroup(team);
    AudioManager::Instance().PlaySound(isOurs ? AudioNames::staypoint_stay_success : AudioNames::staypoint_stay_failed);
    Announce(" 被 " + InYellow(team == 1 ? " 红队 " : " 蓝队 ") + " 占领");
}

void StayPoint::Announce(const std::string& news) const {
    const std::string text = InRed(pointName) + news;
    PostLogLine(MsgTextType::Notice, text);
    PostTopLine(MsgTextType::Notice, text);
}

void StayPoint::OnEnter(PlayerComponent& player) {
    if (player.state != ROLE_STATE::ALIVE) return;
    UIManager::Instance().ShowTimeNotice("提示", 3, "您已进入占领点");
    NetManager::Instance().Send(Routes::enterStayPoint, {{"id", id}});
}

void StayPoint::OnExit(PlayerComponent& player) {
    if (player.state != ROLE_STATE::ALIVE) return;
    NetManager::Instance().Send(Routes::leaveStayPoint, {{"id", id}});
    Logger::LogError("exit stay point");
}

}  // namespace skirmish
