#pragma once

#include "framework/BehaviorBase.h"
#include "framework/GameTypes.h"
#include "platform/core/Json.h"

namespace skirmish {

class AvatarView;
class C4Point;
class GPSTransform;
class GuideLines;
class Inventory;
class NetworkTransform;
class PlayerArmor;
class PlayerBag;
class PlayerClip;
class PlayerHelmet;
class PlayerSignalComponent;
class RealiveCardMapItem;
class StartPoint;
class TriggerBody;
struct GPSData;

/// One player of the current room, on the map. The server sets its role state; the local avatar also applies the
/// rules that follow from it, and carries the worn gear, the guide lines and the timed effects.
class PlayerComponent : public BehaviorBase {
public:
    /// In metres: what trigger volumes and blasts meet.
    static constexpr float kBodyRadius = 0.5F;
    /// Seconds between position reports.
    static constexpr float syncInterval = 0.2F;
    static constexpr int kStartSignal = 100;

    explicit PlayerComponent(bool isLocal) : isLocal(isLocal) {}

    const bool isLocal;
    std::string id;
    std::string userId;  ///< the same as `id`
    std::string name;
    Json data;  ///< the last player record
    int playerNo = -1;
    int groupIndex = -1;
    int roleIndex = 1;

    bool isReady = false;  ///< it is in the game
    ROLE_STATE state = ROLE_STATE::NONE;
    int blood = 100;
    int signal = kStartSignal;
    int bullet = 100;    ///< the reserve, outside the clip
    int bulletCost = 0;  ///< spent since the last warning about the gun's own ammunition

    // Where the local avatar stands. The points keep these up to date.
    bool isOnStartPoint = false;
    Weak<StartPoint> onTouchStartPoint;
    bool isInRealiveCard = false;
    Weak<RealiveCardMapItem> curReAliveCardMapItem;
    Weak<C4Point> curC4Point;
    /// Where the start-point guide line leads.
    Weak<StartPoint> startPoint;

    // Components of the same object
    Inventory* inventory = nullptr;     ///< never null
    TriggerBody* collider2D = nullptr;  ///< never null
    Weak<PlayerHelmet> playerHelmet;
    Weak<PlayerArmor> playerArmor;
    Weak<PlayerBag> playerBag;
    Weak<PlayerClip> playerClip;
    Weak<GPSTransform> gpsTransform;          ///< the local avatar's
    Weak<NetworkTransform> networkTransform;  ///< a remote avatar's

    // Player records

    void SetData(const Json& record);
    void LocalPlayerEnterGame(const Json& record);
    void RemotePlayerEnterGame(const Json& record);
    /// Redraws its colour, number, name and mark.
    void ChangeIcon() const;

    // The game scene and the room

    void EnterGame();
    /// Hides it, and ends its guide lines, every AvatarEffect and a pending revival.
    void LeaveGame();
    void ResetGroup();

    // Role state

    void OnRoleState(const Json& push);
    void AutoRealive() const;
    /// `fireId` is the player who downed this one.
    void RescueFailed(const std::string& fireId) const;
    void BackStartPoint() const;
    /// The start-point button.
    void OnLiveClick() const;
    /// The end of the countdown on a start point.
    void OnLiveClick1() const;
    bool isInRightStartPoint() const;
    bool isInC4Point() const { return static_cast<bool>(curC4Point); }

    bool isDead() const { return state == ROLE_STATE::DEAD; }
    /// Dead, or waiting for a rescue.
    bool isDown() const { return isDead() || state == ROLE_STATE::RESCUE; }
    bool isAlive() const { return blood > 0; }
    bool isSameGroup(int index) const { return index == groupIndex; }
    bool isSameUserId(const std::string& other) const { return other == userId; }

    // Blood and signal

    void OnProperty(const Json& property);
    void SetBlood(int value);
    void AddBlood(int value);
    void AddSignal(int value);
    void TakeSignalDamage(int value);
    void EnterGameCircle() const;
    void LeaveGameCircle() const;

    // Position

    Vec2 GetPosition() const { return Object().Position(); }
    /// Puts it there at once, and forgets the glide it was on.
    void PlaceAt(Vec2 position) const;
    void SetGpsData(const GPSData& fix) const;
    /// Reports the place where it already stands.
    void SetLocalData() const;
    void OnMove(Vec2 position) const;
    void RecenterLocalPlayerCamera() const;
    /// Fires the virtual gun.
    void Fire(Vec2 target) const;

    // The start-point guide line

    void ToggleLinkLine() const;
    void RemoveLinkLine() const;

    // Developer movement; the first two are switches.

    void SimulateMove1() const;
    void SimulateMove10() const;
    void SimulateLocalMove() const;

private:
    using BehaviorBase::Fire;

    void OnCreate() override;
    const Json& TakeRecord(const Json& record);
    void TakeGameRecord(const Json& record);
    void ReportSignal() const;

    AvatarView* view = nullptr;
    Weak<GuideLines> guideLines;
    Weak<PlayerSignalComponent> signalComponent;
};

}  // namespace skirmish
