#pragma once

#include "framework/BehaviorBase.h"
#include "framework/GameTypes.h"
#include "platform/core/Json.h"

namespace skirmish {

class PlayerClip;
class PlayerProtection;

/// Draws the local player on the display's "PlayerInfo" and "BottomPanel": state, team, blood, signal, kills, worn gear
/// and bullets. It only formats what the bus brings.
class PlayerStatus : public BehaviorBase {
private:
    void OnCreate() override;
    void OnShow() override;
    void OnHide() override { UnsubscribeAll(); }

    void OnRoleState(ROLE_STATE state);
    void OnGroup(const Json& group);
    void OnProperty(const Json& properties);
    void OnBlood(const Json& properties);
    void OnSignal(int signal) { ShowSignal(signal); }
    void OnReloadBullet(int total, int clipNum, int clipTotal);
    void OnPlayerClip(PlayerClip* clip);
    void OnClipState(PlayerClip* clip);
    void OnPlayerHelmet(PlayerProtection* helmet) { ShowProtection("BottomPanel/Helmet", *helmet); }
    void OnPlayerArmor(PlayerProtection* armor) { ShowProtection("BottomPanel/Armor", *armor); }
    void OnKillInfo(const Json& info);
    void OnDeviceConnect(bool connected, const std::string& name);

    void ShowSignal(const Json& value) const;
    void ShowGauge(std::string_view path, const Json& value, int maximum) const;
    void ShowProtection(std::string_view path, const PlayerProtection& piece) const;
    void Write(std::string_view path, std::string_view text) const { Find<Label>(path).SetText(text); }
};

}  // namespace skirmish
