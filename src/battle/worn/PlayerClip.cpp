/*
 * Keeps the count of loaded rounds in step between the gun, the screen and the server. Counts from
 * the gun arrive over Bluetooth and lower bulletNum; a reload moves rounds from the avatar's
 * reserve, playerComponent->bullet, into the clip, then sends the gun its fill command and the
 * server the new totals. A timer reports changes between reloads.
 */
#include "battle/worn/PlayerClip.h"

#include "battle/PlayerComponent.h"
#include "battle/PlayerManager.h"
#include "framework/Logger.h"
#include "framework/MessageLines.h"
#include "framework/audio/AudioManager.h"
#include "gear/BleConst.h"
#include "net/NetEvents.h"
#include "net/NetManager.h"
#include "net/Routes.h"

namespace skirmish {

namespace {

constexpr int kLowClip = 30;
constexpr int kLowReserve = 300;
/// After this many shots the gun's own ammunition wants renewing.
constexpr int kShotsPerWarning = 600;
constexpr double kReportPeriod = 5;

// What every reload leaves in the quick games.
constexpr int kQuickGameReserve = 1000;
constexpr int kQuickGameClip = 150;

// The server's refusals of a reload.
constexpr int kNoClip = 10701;
constexpr int kNoBullets = 10702;

void Play(AudioNames sound) { AudioManager::Instance().PlaySound(sound); }

void LockEmptyGun() {
    GearCommands::LockGun();
    Play(AudioNames::bullet_empty);
    PostTopLine(MsgTextType::Notice, "子弹耗尽,请回出生点");
}

}  // namespace

void PlayerClip::OnCreate() { playerComponent = Object().GetComponent<PlayerComponent>(); }

void PlayerClip::OnShow() {
    Subscribe(BleConst::CmdOnBullet, Group::Bluetooth, &PlayerClip::OnSetBullet);
    Subscribe(BleConst::CmdOnReload, Group::Bluetooth, &PlayerClip::OnReload);
    Subscribe(NetEvents::OnClipState, Group::Net, &PlayerClip::OnClipState);
    report.Repeat(kReportPeriod, kReportPeriod, [this] { ReportBullets(); });
}

// Undoes OnShow completely. A subscription left behind would run its handler twice per event after
// the next show, because the bus does not merge duplicates.
void PlayerClip::OnHide() {
    UnsubscribeAll();
    report.Stop();
    reminder.Stop();
}

void PlayerClip::SetData(const Json& record) {
    PlayerItemBase::SetData(record);
    itemType = Utils::ToInt(record.at("itemType"));
    name = Utils::GetJsonString(record, "name");
    time = Utils::ToFloat(record.at("time"));
    capacity = Utils::ToInt(record.at("capacity"));
    bulletNum = Utils::ToInt(record.at("bulletNum"));
    Fire(UIEvents::OnPlayerClip, Group::UI, this);
}

// The server's count replaces ours without being counted as shots. The event is fired again for
// the UI group with this object in place of the raw push.
void PlayerClip::OnClipState(const Json& push) {
    bulletNum = Utils::GetJsonInt(push.at("clip"), "bulletNum");
    Fire(NetEvents::OnClipState, Group::UI, this);
}

void PlayerClip::OnSetBullet(int /*location*/, int count) {
    // Shots are the drop since the last count: from 150 to 147 counts 3. This must precede
    // OnSetBullet2, which overwrites bulletNum. A rise, as after a refill, counts nothing.
    if (bulletNum > count) CountSpent(bulletNum - count);
    if (count <= kLowClip) {
        Play(AudioNames::notbullet);
        PostTopLine(MsgTextType::Warning, "弹药不足，请换弹夹");
    }
    OnSetBullet2(count);
}

void PlayerClip::OnSetBullet2(int count) {
    bulletNum = std::max(count, 0);
    if (bulletNum == 0) PostTopLine(MsgTextType::Warning, "弹夹空，请换弹夹");
    Fire(UIEvents::OnPlayerClip, Group::UI, this);
}

// Adds up shots across clips. At 598, 3 more make 601, which reaches the limit; the total then
// restarts from 0 and the extra shot is not carried over.
void PlayerClip::CountSpent(int spent) {
    playerComponent->bulletCost += std::min(spent, kShotsPerWarning);
    if (playerComponent->bulletCost < kShotsPerWarning) return;
    playerComponent->bulletCost = 0;
    // The counter goes from 3 to 2, 1 and 0. The run that reaches 0 stops the timer but still
    // plays, so the sound is heard three times.
    reminder.Repeat(0, 5, [this, playsLeft = 3]() mutable {
        if (--playsLeft == 0) reminder.Stop();
        Play(AudioNames::renewbullet);
    });
    PostTopLine(MsgTextType::Warning, "电子弹药不足");
}

// Returns null when a reload is allowed. A state not named here, such as RESCUE, is decided by
// isAlive alone.
const char* PlayerClip::ReloadRefusal() const {
    const auto state = playerComponent->state;
    if (state == ROLE_STATE::NONE || state == ROLE_STATE::INIT) return "未激活，无法换弹";
    if (state == ROLE_STATE::DEAD) return "死亡状态，无法换弹";
    return playerComponent->isAlive() ? nullptr : "血量为0，无法换弹";
}

void PlayerClip::OnReload(int) {
    if (!playerComponent->isLocal) return;
    if (const char* refusal = ReloadRefusal()) return PostLogLine(MsgTextType::Warning, refusal);
    // A reference, so the subtraction below changes the avatar's own reserve.
    int& reserve = playerComponent->bullet;
    if (reserve <= 0) return RunOutOfBullets();

    // Loads what the clip lacks, or whatever is left. With 40 in reserve and 30 of 150 loaded, the
    // need is 120 but 40 move, giving a clip of 70 and a reserve of 0.
    const int loaded = std::min(reserve, getReloadNeed());
    reserve -= loaded;
    bulletNum += loaded;
    if (PlayerManager::Instance().IsQuickGame()) {
        reserve = kQuickGameReserve;
        bulletNum = kQuickGameClip;
    }
    Refill();
    Play(reserve <= kLowReserve ? AudioNames::bullet_lower_100 : AudioNames::reload);
    // Sends the totals after the move, not the amount moved. The reply is ignored, so the local
    // numbers stand.
    NetManager::Instance().Send(Routes::reload, {{"num", bulletNum}, {"total", reserve}}, [](const Json&) {});
}

void PlayerClip::RunOutOfBullets() const {
    LockEmptyGun();
    if (PlayerManager::Instance().IsGameType({GAME_TYPE::TuanDui, GAME_TYPE::MaiBao, GAME_TYPE::ZhanDian})) {
        Fire(UIEvents::ShowStartPoint, Group::UI, playerComponent->groupIndex, true);
        Logger::Log("bullet is 0");
        playerComponent->ToggleLinkLine();
    }
    GearCommands::SetFillBulletNum();
}

// The new reserve and clip must be stored before this call, since the event hands the stored
// values to the UI.
void PlayerClip::Refill() const {
    GearCommands::SetFillBulletNum();
    Fire(UIEvents::OnReloadBullet, Group::UI, playerComponent->bullet, bulletNum, capacity);
}

// Only success and kNoBullets change the counts; the other codes leave the local ones as they
// were.
void PlayerClip::OnReloadCallback(const Json& reply) {
    switch (Utils::GetJsonInt(reply, "code")) {
        case 1:
            bulletNum = Utils::ToInt(reply.at("data").at("bulletNum"));
            playerComponent->bullet = Utils::ToInt(reply.at("data").at("total"));
            if (playerComponent->bullet <= 100) Play(AudioNames::bullet_lower_100);
            return Refill();
        case kNoBullets:
            bulletNum = playerComponent->bullet = 0;
            GearCommands::SetFillBulletNum();
            return LockEmptyGun();
        case kNoClip: Logger::LogError("弹夹不存在，严重错误"); return PostTopLine(MsgTextType::Notice, "弹夹不存在");
        default: return PostLogLine(MsgTextType::Warning, "换弹错误");
    }
}

void PlayerClip::ReportBullets() {
    // Skips the message while the count is the one last reported. That starts at 0, so an empty
    // clip is not reported until it has held rounds.
    if (!playerComponent->isLocal || !playerComponent->isReady || bulletNum == lastBulletNum) return;
    NetManager::Instance().Send(Routes::updateBullet, {{"num", bulletNum}});
    lastBulletNum = bulletNum;
}

}  // namespace skirmish
