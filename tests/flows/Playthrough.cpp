/*
 * Turns a player's actions into taps, touches and gear signals, and waits after most of them until
 * app or venue shows the effect. The steps from login to play build on each other: TapRoom()
 * stores the room type by which Room(), Match() and Served() find the venue's side, so it has to
 * come before them. Movement and shooting compare the app's player with the venue's, and a step
 * whose effect does not come ends with an exception or a time limit.
 */
#include "Playthrough.h"

#include "battle/PlayerManager.h"
#include "gear/BluetoothManager.h"
#include "map/gps/GPSEncoder2.h"
#include "ui/lobby/room/RoomInfo.h"
#include "venue/Grounds.h"

namespace skirmish {
namespace {

/// More than any armour takes.
constexpr int kMostHits = 10;

}  // namespace

PlayerComponent& Playthrough::Me() { return *PlayerManager::Instance().localPlayerComponent.operator->(); }

void Playthrough::SubmitLogin() {
    // The privacy panel covers the form only until it has been agreed to.
    if (IsShown("PrivacyPopPanel")) Click("PrivacyPopPanel/bg/agreeBtn");
    Type("LoginForm/UserName", venue::kPlayerName);
    Type("LoginForm/Password", venue::kPassword);
    Click("LoginForm/Login");
}

void Playthrough::LogIn() {
    SubmitLogin();
    WaitUntil([this] { return Scene() == "lobby"; });
}

void Playthrough::LinkGear() {
    Click("DeviceBtn");
    Click("DeviceCell/Connect");
    Click("SearchBluetoothPanel/CloseBtn");
}

void Playthrough::TapRoom(GAME_TYPE type) {
    chosenType = type;
    if (Scene() == "lobby") Click("AreaBtn");
    if (IsShown("ShopCell")) Click("ShopCell/EnterBtn");
    Click(fmt::format("Tabs/type{}", static_cast<int>(type)));
    Click("RoomCell/EnterBtn");
}

void Playthrough::ChooseRoom(GAME_TYPE type) {
    TapRoom(type);
    WaitUntil([this] { return Scene() == "gamelobby"; });
}

void Playthrough::PickTeam(int team) { Click(fmt::format("GroupListCell{}/JoinBtn", team)); }

void Playthrough::PressStart() {
    // Without a start button the player first has to become the room's owner.
    if (!IsShown("MenuPanel/StartBtn")) Click("MenuPanel/RoomOwner");
    Click("MenuPanel/StartBtn");
    WaitUntil([this] { return Served().inGame; });
}

void Playthrough::GetIntoPlay() {
    AdvanceUntil([this] { return !IsSpinning(); });
    // Teams count from 1 and start points from 0; at() throws for a team without one.
    if (Match().HasPositions()) WalkTo(venue::Grounds::kStartPoints.at(Served().team - 1));
    WaitForState(ROLE_STATE::ALIVE);
    WaitForGear();
}

void Playthrough::TiltJoystick(Vec2 direction) {
    constexpr float kFullTilt = 150;  // pixels
    const QPoint centre = PointOf(Find("Joystick"));
    // Scales any direction to full tilt: {3, 4} has length 5 and becomes {90, 120}. A zero
    // direction would divide by zero; WalkTo() returns before that when it is near the goal.
    const Vec2 tilt = direction * (kFullTilt / direction.Length());
    TouchDown(centre);
    // The y axis is turned round, because on the screen it points down.
    TouchMove(centre + QPointF(tilt.x, -tilt.y).toPoint());
}

void Playthrough::WalkTo(Vec2 goal) {
    constexpr float kNear = 0.5;
    if (Distance(goal, Me().GetPosition()) < kNear) return;
    TiltJoystick(goal - Me().GetPosition());
    AdvanceUntil([&] { return Distance(goal, Me().GetPosition()) < kNear; }, 10);
    TouchUp();
    // The venue learns of the last steps a little later, so its position is given time to catch
    // up.
    AdvanceUntil([&] { return Distance(Served().position, Me().GetPosition()) < 0.1; }, 2);
}

void Playthrough::CarryGearTo(Vec2 goal) {
    using venue::Grounds::kLatitude, venue::Grounds::kLongitude;
    constexpr float kStride = 8;
    // The position one degree further on each axis serves as the scale from metres to degrees.
    const Vec2 metresPerDegree = GPSUtil::GPSToUCSDouble(kLatitude + 1, kLongitude + 1);
    const Vec2 from = Me().GetPosition();
    // Rounded up, so that no stride is longer than 8: a way of 20 takes 3 fixes. With no distance
    // the loop is skipped, and with it the division by `fixes`.
    const float fixes = std::ceil(Distance(from, goal) / kStride);
    for (int fix = 1; fix <= static_cast<int>(fixes); ++fix) {
        const Vec2 at =
            Lerp(from, goal, static_cast<float>(fix) / fixes) - PlayerManager::Instance().curRoomInfo->gpsOffset;
        gear.SendGps(kLongitude + at.x / metresPerDegree.x, kLatitude + at.y / metresPerDegree.y);
        Advance(1);
    }
    AdvanceUntil([&] { return Distance(Served().position, goal) < 0.5; }, 5);
}

void Playthrough::Hold(std::string_view button, double seconds) {
    TouchDown(PointOf(Find(button)));
    Advance(seconds);
    TouchUp();
}

void Playthrough::TapRow(std::string_view list) {
    const auto rows = Find(fmt::format("{}/Scroller/Content", list)).Children();
    if (const auto row = std::ranges::find_if(rows, &SceneObject::IsShown); row != rows.end()) Click(*row);
}

void Playthrough::BeShotDownBy(std::string_view id) {
    if (Match().HasPositions()) {
        Match().Move(Served(id), Me().GetPosition() + Vec2{0, 8});
        Advance(1);
    }
    for (int hit = 0; Me().state == ROLE_STATE::ALIVE; ++hit) {
        // Ten hits are given at most; armour may take some, but not all.
        if (hit == kMostHits) throw std::runtime_error("the hits do not count");
        gear.BeHit(venue::Match::kHelmet, Served(id).number);
        Advance(0.2);
    }
}

void Playthrough::ShootDown(std::string_view id) {
    for (int hit = 0; Served(id).state == ROLE_STATE::ALIVE; ++hit) {
        // The count is checked first, so the trigger is not pulled an eleventh time.
        if (hit == kMostHits || !gear.PullTrigger()) throw std::runtime_error("the gun is of no use");
        Match().Shoot(Served(), Served(id), venue::Match::kHelmet);
        Settle();
    }
}

void Playthrough::WaitForState(ROLE_STATE state, double seconds) {
    AdvanceUntil([state] { return Me().state == state; }, seconds);
}

void Playthrough::WaitForGear() {
    AdvanceUntil([this] { return !BluetoothManager::Instance().HasPendingAcks() && !IsSpinning(); });
}

}  // namespace skirmish
