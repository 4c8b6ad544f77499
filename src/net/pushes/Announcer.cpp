/*
 * Phrases the match's events as coloured text and picks the sounds that go with them. Functions
 * that take a push read its fields, turn user ids into names through PlayerManager, and hand the
 * result to the top line, the log line, the event bus or the audio manager. Nothing is remembered
 * between calls: the wording and the sound depend on who the local player is, and on which team,
 * at that moment.
 */
#include "net/pushes/Announcer.h"

#include "framework/Logger.h"
#include "framework/MessageLines.h"
#include "framework/audio/AudioManager.h"
#include "framework/ui/UIEvents.h"
#include "framework/ui/UIManager.h"
#include "net/NetEvents.h"
#include "net/pushes/PushFields.h"

namespace skirmish::Announcer {
namespace {

bool IsMe(const std::string& id) { return PlayerManager::Instance().IsLocalPlayer(id); }
std::string NameOf(const std::string& id) { return PlayerManager::Instance().GetPlayerName(id); }
std::string NameOrYou(const std::string& id) { return IsMe(id) ? " 你 " : NameOf(id); }
std::string HitName(const std::string& id) { return IsMe(id) ? InRed("您") : InOrange(NameOf(id)); }

void Play(AudioNames sound) { AudioManager::Instance().PlaySound(sound, false); }

// The first match wins. Outside a free-for-all, a death in the local team gives `frienddie2`
// whoever caused it. In a free-for-all the team is not counted as friends, so the same death goes
// on to the later lines: `killenemy2` if the local player did it, otherwise `enemydie`.
AudioNames KillSound(bool byMe, bool ofMyTeam) {
    const bool isFreeForAll = PlayerManager::Instance().IsGameType({GAME_TYPE::ZiYou});
    if (ofMyTeam && !isFreeForAll) return AudioNames::frienddie2;
    if (byMe) return AudioNames::killenemy2;
    return ofMyTeam ? AudioNames::enemydie : AudioNames::killenemy1;
}

}  // namespace

void RoomClosing() {
    constexpr auto kText = "房间时间到,将在5分钟后关闭";
    PostTopLine(MsgTextType::Notice, InRed(kText));
    UIManager::Instance().ShowTimeNotice("提示", 10, kText);
}

void Winner(int team) {
    Play(PlayerManager::Instance().IsLocalGroup(team) ? AudioNames::game_over : AudioNames::game_failed);
}

void Hit(const Json& push) {
    constexpr int kVest = 2;
    Logger::Log("recv on hit " + JsonText(push));
    // Until there is a local player, a hit is logged and nothing more.
    if (!PlayerManager::Instance().localPlayerComponent) return;
    const auto shooter = Utils::GetJsonString(push, "fid");
    const auto target = Utils::GetJsonString(push, "sid");
    // Position 2 is named as the vest, and any other value as the helmet.
    const auto line = fmt::format("{} 击中了 {} {} {} 点伤害", HitName(shooter), HitName(target),
                                  Utils::GetJsonInt(push, "pos") == kVest ? "马甲" : "头盔",
                                  InOrange(Utils::GetJsonString(push, "damage")));
    // Subscribers in the UI group get the finished line here, not the push.
    EventManager::Instance().Fire(NetEvents::OnHit, Group::UI, line);

    // What follows is for a deadly hit only. The two sounds are checked separately, so one push
    // can play both when shooter and target are the local player.
    if (static_cast<ROLE_STATE>(Utils::GetJsonInt(push, "state")) != ROLE_STATE::DEAD) return;
    if (IsMe(shooter)) Play(AudioNames::killother);
    if (IsMe(target)) Play(AudioNames::otherkill);
    PostTopLine(MsgTextType::Notice, HitName(shooter) + " 击毙了 " + HitName(target));
}

void Kill(const Json& push) {
    constexpr int kShot = 1;
    constexpr int kMine = 2;
    // Without a "killer" part, PartOf gives null and the id reads as a logged default, so the
    // sound below is still chosen.
    const auto killerId = Utils::GetJsonString(PartOf(push, "killer"), "userId");
    const Json& target = PartOf(push, "target");
    const bool ofMyTeam = PlayerManager::Instance().IsLocalGroup(Utils::GetJsonInt(target, "group"));
    // Comes before the type is looked at, so a kill that gets no text line is still heard.
    Play(KillSound(IsMe(killerId), ofMyTeam));

    const auto killer = InRed(NameOf(killerId));
    const auto victim = InRed(NameOf(Utils::GetJsonString(target, "userId")));
    const int type = Utils::GetJsonInt(push, "type");
    if (type == kShot) {
        PostTopLine(MsgTextType::userFailed, killer + InYellow("击败了") + victim);
    } else if (type == kMine || ofMyTeam) {
        PostTopLine(MsgTextType::userFailed, victim + InYellow("踩中了") + killer + InYellow("的地雷"));
    }
}

void Hurt(const Json& push) {
    // Any type but a mine is worded as an unknown item.
    const bool byMine = static_cast<ITEM_TYPE>(Utils::GetJsonInt(push, "type")) == ITEM_TYPE::Mine;
    PostLogLine(MsgTextType::Notice,
                fmt::format("{}被{}造成了{}点伤害", InYellow(NameOrYou(Utils::GetJsonString(push, "id"))),
                            byMine ? InRed("地雷") : "未知物品", Utils::GetJsonInt(push, "damage")));
}

void RescueWanted(const std::string& userId) {
    PostTopLine(MsgTextType::userRescue, "队友 " + InRed(NameOf(userId)) + " 等待您的救援");
}

void ItemsRefreshed() { PostLogLine(MsgTextType::Notice, InRed("大量物品") + InYellow(" 已刷新 ")); }

void ItemUsed(const Json& item) {
    const auto owner = Utils::GetJsonString(item, "ownerId");
    // An item without an owner has nobody to name, so it is passed over.
    if (owner.empty()) return;
    const auto itemName = Utils::GetJsonString(item, "name");
    Utils::ShowUseItemTopMsg(NameOrYou(owner), itemName);
    Utils::ShowUseItemMsg(NameOrYou(owner), itemName);
}

void BombPlanted(const Json& item) {
    Play(AudioNames::maibao_success);
    PostTopLine(MsgTextType::Warning, "埋包成功");
    EventManager::Instance().Fire(UIEvents::OnItemStateAdd, Group::UI, ITEM_TYPE::C4, item);
}

void MinesCleared(const std::string& userId, std::size_t count) {
    PostTopLine(MsgTextType::ItemSpawn, InRed(NameOf(userId)) + " 扫雷 " + InRed(std::to_string(count)) + "个");
}

void StayPointMembers(const Json& push) {
    for (const Json& member : PartOf(push, "data")) {
        if (IsMe(Utils::GetJsonString(member, "userId"))) {
            AudioManager::Instance().PlayMusic(AudioNames::staypoint_stay_first, false);
        } else if (IsOfLocalTeam(member)) {
            // The first team mate found ends the loop, so this sound plays at most once, however
            // many stand there.
            return Play(AudioNames::staypoint_stay_last);
        }
    }
}

void StayPointEnter(const Json& push) {
    const Json& user = PartOf(push, "user");
    // Only the local player's own arrival is heard; others who enter are passed over.
    if (!IsOfLocalTeam(user) || !IsMe(Utils::GetJsonString(user, "id"))) return;
    const Json& members = PartOf(push, "data");
    // One member from another team is enough to make the point contested. An empty or missing list
    // counts as not contested, since all_of is true when there is nothing to check.
    const bool isContested = !std::all_of(members.begin(), members.end(), IsOfLocalTeam);
    Play(isContested ? AudioNames::staypoint_stay_last : AudioNames::staypoint_stay_first);
}

}  // namespace skirmish::Announcer
