/*
 * Runs the rows for planted bombs and capture points. Begin fills the shared parts and starts a
 * countdown that drains the bar; a capture point adds a second timer for the spoken seconds.
 * Closing a point stops both timers and leaves the row showing its outcome.
 */
#include "ui/game/points/ItemStateCell.h"

#include "battle/points/StayPoint.h"
#include "framework/Logger.h"
#include "framework/Utils.h"
#include "framework/audio/AudioManager.h"
#include "ui/game/CurrentMatch.h"

namespace skirmish {

void ItemStateCell::Begin(const Json& record, std::string_view name, std::string_view picture) {
    id = Utils::ToText(record.at("id"));
    lifeTime = Utils::ToFloat(record.at("lifeTime"));
    Find<Label>("Name").SetText(name);
    Find<Picture>("Icon").SetPath(picture);
    progress = Find<Bar>("ProgressBg/ProgressBar");
    progress.SetFill(lifeTime, lifeTime);
    // The lambda keeps its own countdown, while lifeTime stays the full length the bar is measured
    // against: 4 s into a life of 10, the fill is 6 of 10.
    life.Every(Phase::FixedStep, [this, curLifeTime = lifeTime](float dt) mutable {
        curLifeTime -= dt;
        progress.SetFill(curLifeTime, lifeTime);
        if (curLifeTime <= 0) EndLife();
    });
}

void ItemStateCell::EndLife() {
    life.Stop();
    progress.SetFill(0);
}

void C4StateCell::SetData(const Json& record) {
    Begin(record, "C4", "Pics/Game/C4ICON.png");
    Find<Label>("State").SetText("已安放");
}

void StayPointStateCell::SetData(const Json& record) {
    const int index = Utils::GetJsonInt(record, "index");
    // Index 1, like any value besides 2 and 3, takes the picture for a.
    const char letter = index == 2 ? 'b' : index == 3 ? 'c' : 'a';
    Begin(record, Utils::GetJsonString(record, "name"), fmt::format("Pics/GameItems/staypoint{}.png", letter));
    Utils::ToFloat(record.at("prepareTime"));  // a record without it is no capture point

    Logger::Log("设置开启 ... " + id);
    Find<Label>("State").SetText("开启");
    secondsLeft = Utils::ToInt(std::trunc(lifeTime));
    tick.Repeat(0, 1, [this] { Announce(); });
}

void StayPointStateCell::Close(int team) {
    Logger::Log("设置关闭  ... " + id);
    // A point taken early would otherwise go on counting aloud.
    tick.Stop();
    EndLife();
    const bool isTaken = team != StayPoint::kNoTeam;
    Find<Label>("State").SetText(isTaken ? TeamName(team) : "关闭");
    // 0 is nobody, 1 red and 2 blue; a team 3 also becomes 2.
    Object().Set("team", isTaken ? SideOf(team) : 0);
}

void StayPointStateCell::Announce() {
    using enum AudioNames;
    constexpr std::array kNumbers = {num1, num2, num3, num4, num5, num6, num7, num8, num9, num10};
    constexpr int kWarningAt = 15;
    // A life of 20.7 starts secondsLeft at 20: the fifth call brings it to 15 and plays the
    // warning, the tenth to 10 and plays num10. At 1 num1 plays from index 0, and the next call
    // stops the timer.
    if (secondsLeft <= 1) return tick.Stop();

    // Each sound names the second that is about to begin.
    --secondsLeft;
    if (secondsLeft == kWarningAt) AudioManager::Instance().PlaySound(staypoint_close_before);
    if (secondsLeft <= std::ssize(kNumbers)) AudioManager::Instance().PlaySound(kNumbers[secondsLeft - 1]);
}

}  // namespace skirmish
