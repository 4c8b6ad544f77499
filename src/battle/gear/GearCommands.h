#pragma once

namespace skirmish {

/// The single commands that a match sends to the gear, filled from the current room and the local avatar.
///
/// They are resent until the gear echoes them, unless said otherwise. One that lacks its data posts an error line.
class GearCommands {
public:
    static void SetGameMode();
    static void SetClipBulletNum();
    static void SetPlayerNo();
    static void SetClipTime();
    static void SetFillBulletNum();
    static void SetEquipInfo();
    static void SetGameStart();
    static void SetGameEnd();
    static void SetGameTime();
    static void SetBeHitBlood();
    static void SetCurrentBlood();
    static void LockGun();
    static void UnLockGun();
    static void LightOn();
    static void LightOff();

    // Written once, without waiting for an echo.
    static void SetEquipInfo2();
    static void SetCurrentBlood2();
    static void SetShootDuration();
    static void SetMaxShootBulletNum();
    static void SetBeHitBulletNum();

    /// The value as the gear's one byte holds it.
    static int ToByte(int value);
    static int ClipTimeByte(float seconds);
};

}  // namespace skirmish
