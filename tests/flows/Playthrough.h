#pragma once

#include "battle/PlayerComponent.h"
#include "support/AppTest.h"
#include "venue/game/Match.h"

namespace skirmish {

/// What a player does, from the login screen to a result and back: all by taps, the joystick and the gear.
class Playthrough : public AppTest {
public:
    /// One of each kind of item that can be picked up in any game with positions.
    static constexpr std::array kLoot = {"helmet_2",  "armor_2", "bag_2",   "clip_fast", "signalBattery", "mine",
                                         "signalGun", "bullets", "bandage", "aidPacket", "medicalKit"};

protected:
    // The way in. Each step begins where the one before it ends.

    void SubmitLogin();
    void LogIn();
    void LinkGear();
    /// From the lobby to the tap on the room of that type.
    void TapRoom(GAME_TYPE type);
    void ChooseRoom(GAME_TYPE type);
    void PickTeam(int team);
    /// Starts the game as the room's owner, and waits until it is joined.
    void PressStart();
    /// Walks to the start point where there is one, and waits until the player is alive and the gun is free.
    void GetIntoPlay();

    // In a match

    /// Puts a finger on the joystick, and leaves it there.
    void TiltJoystick(Vec2 direction);
    void WalkTo(Vec2 goal);
    /// Carries the gear there, one fix a second.
    void CarryGearTo(Vec2 goal);
    void Hold(std::string_view button, double seconds);
    /// Taps a row of "ItemListPanel" or "BagPanel", if it shows any.
    void TapRow(std::string_view list);
    /// Hits on the gear's helmet from that player, who steps up first, until the local player is down.
    void BeShotDownBy(std::string_view id);
    /// Fires the gun at that player, whose own gear would report the hits, until they are down.
    void ShootDown(std::string_view id);
    void WaitForAScene() {
        WaitUntil([this] { return !Scene().empty(); });
    }
    void WaitForState(ROLE_STATE state, double seconds = 15);
    /// Until the gear has been told everything and no overlay is in the way.
    void WaitForGear();

    // The venue's side

    bool IsRoomOpen() const { return venue.game.IsOpen(chosenType); }
    venue::Room& Room() { return venue.game.GetRoom(chosenType); }
    venue::Match& Match() { return *Room().match; }
    venue::Player& Served(std::string_view id = "u1") { return Room().Get(id); }

    static PlayerComponent& Me();
    bool IsSpinning() const { return IsShown("LoadingPanel"); }

private:
    GAME_TYPE chosenType = GAME_TYPE::TuanDui;
};

}  // namespace skirmish
