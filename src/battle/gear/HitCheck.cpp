/*
 * A hit reported by the gear passes a chain of checks, first on the local player's own state and
 * then on the shooter. The first check to fail ends the handling, in most cases with a red line
 * that gives the reason. A hit that passes is sent to the server and then sounded; no blood is
 * changed here.
 */
#include "battle/gear/HitCheck.h"

#include "battle/PlayerComponent.h"
#include "battle/PlayerManager.h"
#include "battle/items/ItemRange.h"
#include "framework/Logger.h"
#include "framework/MessageLines.h"
#include "framework/audio/AudioManager.h"
#include "gear/BleConst.h"
#include "net/NetManager.h"
#include "net/Routes.h"

namespace skirmish {

namespace {

/// Why the hit does not count; empty when it does.
std::string Objection(const PlayerComponent& target, const PlayerComponent& shooter) {
    const auto& match = PlayerManager::Instance();
    if (shooter.isLocal) return "射击无效";
    // In a ZiYou game members of one group can hit each other.
    if (target.isSameGroup(shooter.groupIndex) && !match.IsGameType({GAME_TYPE::ZiYou})) return "同组射击无效";
    const float distance = Distance(shooter.GetPosition(), target.GetPosition());
    // Quick games skip the distance test. Rounding up keeps the message from naming the limit
    // itself: with a limit of 50, a hit from 50.2 metres reads 51.
    if (!match.IsQuickGame() && distance > ItemRange::shotRange) {
        return fmt::format("{:.0f} 米范围外无效攻击", std::ceil(distance));
    }
    return {};
}

void Reject(const std::string& reason) { PostLogLine(MsgTextType::UseItem, InRed(reason)); }

}  // namespace

HitCheck::HitCheck() {
    EventManager::Instance().Subscribe(BleConst::CmdOnShot, Group::Bluetooth, this, &HitCheck::OnLocalPlayerBeShot);
}

void HitCheck::OnLocalPlayerBeShot(int zone, int shooterNo) {
    const auto& match = PlayerManager::Instance();
    const auto* target = match.localPlayerComponent.Get();
    // These states drop the hit without a line, while a player who is down gets one.
    if (!target || target->state == ROLE_STATE::NONE || target->state == ROLE_STATE::INIT) return;
    if (target->isDown()) return Reject("已阵亡");

    // The gear knows only the shooter's number, so it is turned into an id and the id into a
    // player. Either lookup can fail, and each has its own message.
    const std::string shooterId = match.GetPlayerUserIdByIndex(shooterNo);
    if (shooterId.empty()) {
        Logger::LogError("找不到射击者 id ,当前位置: {}", shooterNo);
        return Reject(fmt::format("无效的射击者id{0},击中位置:{1}", shooterNo, zone));
    }
    const auto* shooter = match.GetPlayerById(shooterId);
    if (!shooter) return Reject("无效用户射击");
    if (const auto objection = Objection(*target, *shooter); !objection.empty()) return Reject(objection);

    // The report first: opening a sound stream takes longer than all the rest of a hit.
    NetManager::Instance().Send(Routes::beShot, {{"pos", zone}, {"index", shooterNo}, {"fid", shooter->userId}});
    AudioManager::Instance().PlaySound(AudioNames::beshot1);
}

}  // namespace skirmish
