/*
 * Shows which team holds a capture point and fills two bars in turn, preparation first and then
 * the stay. The point's state event supplies the name and both lengths, while enter and leave
 * pushes supply the holders and the time already done. Between pushes a fixed-step timer advances
 * the bars locally, and the next push with a single holding team overwrites what the timer had
 * added. The lengths have to arrive before the bars mean anything, since a length of 0 counts as
 * complete.
 */
#include "ui/game/points/StayStatePanel.h"

#include <set>

#include "battle/points/StayPoint.h"
#include "framework/Logger.h"
#include "framework/Utils.h"
#include "net/NetEvents.h"
#include "ui/game/CurrentMatch.h"

namespace skirmish {

// Tests for completion before adding the step, so the step that crosses the end still returns true
// and the next phase starts one call later. With length 1 and done 0.9, a step of 0.2 makes done
// 1.1 and returns true; the call after it leaves done alone and returns false. The same test keeps
// a length of 0 out of the division.
bool StayStatePanel::Stretch::Advance(float dt) {
    const bool isRunning = done < length;
    if (isRunning) done += dt;
    bar.SetFill(isRunning ? done / length : 1);
    return isRunning;
}

void StayStatePanel::OnCreate() {
    stayPointName = Find<Label>("Title/Text");
    curGroupNameText = Find<Label>("RedState/GroupName");
    prepare.bar = Find<Bar>("RedState/ProgressPrepare/ProgressBar");
    stay.bar = Find<Bar>("RedState/ProgressStay/ProgressBar");
    Reset();
    Subscribe(NetEvents::OnStayPointEnter, Group::Net, &StayStatePanel::OnHoldersChange);
    Subscribe(NetEvents::OnStayPointLeave, Group::Net, &StayStatePanel::OnHoldersChange);
    Subscribe(NetEvents::OnStayPointState, Group::UI, &StayStatePanel::OnStayPointState);
}

void StayStatePanel::OnStayPointState(int state, int, const Json& record) {
    Logger::Log("{} panel OnStayPointState {}", state, JsonText(record));
    SetActive(true);
    if (state == StayPoint::kClosed) Reset();
    if (state != StayPoint::kOpen) return;
    // Caught here, so that the status strip still hears of the point.
    try {
        stay.length = Utils::GetJsonFloat(record, "stayTime");
        prepare.length = Utils::GetJsonFloat(record, "prepareTime");
        stayPointName.SetText(Utils::GetJsonString(record, "name"));
    } catch (const std::exception& failure) {
        Logger::LogError("OnStayPointState:{}", failure.what());
    }
}

void StayStatePanel::OnHoldersChange(const Json& push) {
    // The set folds teammates into one entry: indexes 1, 1 give size 1, while 1, 2 give size 2 and
    // an empty list gives 0.
    std::set<int> teams;
    for (const Json& player : push.at("data").get_ref<const Json::array_t&>()) {
        teams.insert(Utils::GetJsonInt(player.at("group"), "index"));
    }
    if (teams.size() != 1) return StopCounting("无人占领");

    const int team = *teams.begin();
    curGroupNameText.SetText(TeamName(team) + "占领中");
    Object().Set("team", SideOf(team));
    counting.Every(Phase::FixedStep, [this](float dt) {
        if (!prepare.Advance(dt)) stay.Advance(dt);
    });

    const Json& prepared = push.at("time").at("prepare");
    const Json& stayed = push.at("time").at("stay");
    // Pushes hold milliseconds, keyed by the team index as text; 2500 becomes 2.5 seconds.
    prepare.done = Utils::GetJsonFloat(prepared, std::to_string(team)) / 1000;
    stay.done = Utils::GetJsonFloat(stayed, std::to_string(team)) / 1000;
    stay.bar.SetFill(stay.done, stay.length);  // it may still show the other team's stay
}

void StayStatePanel::Reset() {
    stayPointName.SetText("占领点");
    StopCounting("");
}

// Clears the progress but keeps both lengths, so the next holder counts against the same ones.
void StayStatePanel::StopCounting(std::string_view holderText) {
    counting.Stop();
    curGroupNameText.SetText(holderText);
    Object().Set("team", 0);
    for (Stretch* phase : {&prepare, &stay}) {
        phase->done = 0;
        phase->bar.SetFill(0);
    }
}

}  // namespace skirmish
