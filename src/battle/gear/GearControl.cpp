#include "battle/gear/GearControl.h"

#include "battle/PlayerComponent.h"
#include "battle/PlayerManager.h"
#include "battle/worn/PlayerClip.h"
#include "framework/Logger.h"
#include "framework/MessageLines.h"
#include "framework/ui/UINoticeTip.h"
#include "gear/BluetoothManager.h"
#include "ui/lobby/room/RoomInfo.h"

namespace skirmish {

namespace {
/// Time for the set-up to get through before the gear is asked what it holds.
constexpr double kSetUpTime = 3;
constexpr float kClipWait = 1;
constexpr double kResetCheckPeriod = 0.1;
constexpr int kResetChecks = 50;
void DelayCheck() { BluetoothManager::Instance().BeginParamsCheck(); }

}  // namespace

GearControl::GearControl() {
    EventManager::Instance().Subscribe(BleConst::GameParams, Group::Bluetooth, this, &GearControl::OnGameParamsCheck);
}

void GearControl::ScheduleJoinSetUp() {
    joinSetUp.Every(Phase::Frame, [this, waited = 0.0F](float dt) mutable {
        // In the first game the clip comes with a push of its own, which may trail the join reply.
        const auto& local = PlayerManager::Instance().localPlayerComponent;
        waited += dt;
        if ((local && local->playerClip) || waited >= kClipWait) HandleHardwareGameData1();
    });
}

void GearControl::HandleHardwareGameData1() {
    joinSetUp.Stop();
    SetUp(true, false);
}

void GearControl::HandleHardwareGameData3() {
    const auto& local = PlayerManager::Instance().localPlayerComponent;
    const bool down = local && local->isDown();
    SetUp(down, down);
}

void GearControl::SetUp(bool locked, bool lit) {
    SetGameMode();
    SetClipBulletNum();
    SetPlayerNo();
    SetClipTime();
    SetGameStart();
    locked ? LockGun() : UnLockGun();
    lit ? LightOn() : LightOff();
    delayCheck.Once(kSetUpTime, DelayCheck);
}

void GearControl::CancelSetUp() {
    joinSetUp.Stop();
    delayCheck.Stop();
    BluetoothManager::Instance().CancelParamsCheck();
}

void GearControl::OnGameParamsCheck(int mode, int bullets, int reloadTime, int playerNo) {
    const auto& match = PlayerManager::Instance();
    const auto* local = match.localPlayerComponent.Get();
    if (!match.curRoomInfo || !local || !local->playerClip) return;

    bool done = true;
    const auto expect = [&](int held, int wanted, void (*resend)()) {
        if (held == wanted) return;
        done = false;
        resend();
    };
    expect(mode, ToByte(match.curRoomInfo->gameMode), SetGameMode);
    expect(bullets, ToByte(local->playerClip->bulletNum), SetClipBulletNum);
    expect(reloadTime, ClipTimeByte(local->playerClip->time), SetClipTime);
    // A number that is no byte was never sent, so no answer could match it.
    if (ToByte(local->playerNo) == local->playerNo) expect(playerNo, local->playerNo, SetPlayerNo);
    if (!done) return;
    Logger::Log("all params is done");
    BluetoothManager::Instance().CancelParamsCheck();
}

void GearControl::HandleHardwareRoleState(ROLE_STATE state) {
    // A state that arrives together with the join reply must come after the set-up, whose lock would undo it.
    if (joinSetUp.IsRunning()) HandleHardwareGameData1();

    if (state == ROLE_STATE::INIT || state == ROLE_STATE::ALIVE) {
        UnLockGun();
        LightOff();
        SetClipBulletNum();
    } else if (state == ROLE_STATE::DEAD || state == ROLE_STATE::RESCUE) {
        LockGun();
        LightOn();
    }
}

void GearControl::HardReset() {
    Logger::Log("复位");
    CancelSetUp();
    BluetoothManager::Instance().isHareWareReset = false;
    SetGameEnd();
    BluetoothManager::Instance().AddAckResponse(BleConst::Reset, "");
    resetChecks = 0;
    resetWait.Repeat(0, kResetCheckPeriod, [this] { CheckReset(); });
}

void GearControl::CheckReset() {
    if (BluetoothManager::Instance().isHareWareReset) {
        resetWait.Stop();
        // A game that has begun since then decides about the lock itself.
        if (PlayerManager::Instance().curGameState != GameState::START) UnLockGun();
    } else if (resetChecks++ == kResetChecks) {
        resetWait.Stop();
        const auto retry = Bind(this, [this] {
            // The unanswered command has used up its tries, and would hold up the new ones for ever.
            BluetoothManager::Instance().DropPendingAcks();
            HardReset();
        });
        UINoticeTip::Instance().ShowTwoButtonTip("注意", "硬件重置失败,是否重试?", "是", "否", retry, {});
    }
}

void GearControl::HandleOnReset() {
    if (PlayerManager::Instance().curGameState != GameState::START) return;
    // The set-up decides about the lock; the unlock that ends a wait would re-arm a player who is down.
    resetWait.Stop();
    HandleHardwareGameData3();
    PostLogLine(MsgTextType::Notice, "游戏中硬件自动重置");
}

}  // namespace skirmish
