// The operations of Utils that know the game.

#include <map>

#include "framework/Logger.h"
#include "framework/MessageLines.h"
#include "framework/Utils.h"

namespace skirmish {
namespace {

// `picture` stays null for a kind without a picture, and GetItemSprite tests for that.
struct ItemKindNames {
    const char* kind;
    const char* picture = nullptr;
};

// The picture is spelled out because its case does not follow from the kind: BulletArray uses
// "bulletarray", SignalGun "signalGun" and C4 "C4".
const std::map<ITEM_TYPE, ItemKindNames> kItemKinds = {
    {ITEM_TYPE::None, {"None"}},
    {ITEM_TYPE::Bullet, {"Bullet"}},
    {ITEM_TYPE::Helmet, {"Helmet", "helmet"}},
    {ITEM_TYPE::Armor, {"Armor", "armor"}},
    {ITEM_TYPE::Bag, {"Bag", "bag"}},
    {ITEM_TYPE::Clip, {"Clip", "clip"}},
    {ITEM_TYPE::BloodDrug, {"BloodDrug"}},
    {ITEM_TYPE::SignalBattery, {"SignalBattery", "signalBattery"}},
    {ITEM_TYPE::Mine, {"Mine", "mine"}},
    {ITEM_TYPE::C4, {"C4", "C4"}},
    {ITEM_TYPE::StartPoint, {"StartPoint"}},
    {ITEM_TYPE::SignalGun, {"SignalGun", "signalGun"}},
    {ITEM_TYPE::EnergyDrug, {"EnergyDrug"}},
    {ITEM_TYPE::BulletArray, {"BulletArray", "bulletarray"}},
    {ITEM_TYPE::C4Point, {"C4Point"}},
    {ITEM_TYPE::StayPoint, {"StayPoint"}},
    {ITEM_TYPE::Bandage, {"Bandage", "bandage"}},
    {ITEM_TYPE::AidPacket, {"AidPacket", "aidPacket"}},
    {ITEM_TYPE::MedicalKit, {"MedicalKit", "medicalKit"}},
    {ITEM_TYPE::ReAliveCard, {"ReAliveCard"}},
    {ITEM_TYPE::AirDropPoint, {"AirDropPoint"}},
    {ITEM_TYPE::AirPlane, {"AirPlane"}},
};

}  // namespace

std::string Utils::GetGameTypeString(GAME_TYPE type) {
    constexpr std::array kTexts = {"荒野竞技", "团队竞技", "埋包竞技", "占点竞技", "速战速决", "自由对战"};
    const int number = static_cast<int>(type);
    // The texts count from 1, so 1 gives the first and 6 the last, while 0 and 7 give an empty
    // text. std::ssize is signed, which keeps the comparison with an int free of unsigned
    // conversion.
    return number >= 1 && number <= std::ssize(kTexts) ? kTexts[number - 1] : "";
}

std::string Utils::GetGameState(int state) {
    constexpr std::array kTexts = {"可加入", "进行中", "已结束", "已取消"};
    // States 1 to 4 have a text; unlike an unknown game type, any other number gets a visible one.
    return state >= 1 && state <= std::ssize(kTexts) ? kTexts[state - 1] : "未知状态";
}

std::string Utils::GetItemTypeName(ITEM_TYPE type) {
    const auto names = kItemKinds.find(type);
    return names != kItemKinds.end() ? names->second.kind : std::to_string(static_cast<int>(type));
}

std::string Utils::GetItemSprite(ITEM_TYPE type) {
    const auto names = kItemKinds.find(type);
    // A kind missing from the table and a listed kind without a picture, such as Bullet, both end
    // in the log line. Armor gives "Pics/GameItems/armor.png".
    if (names != kItemKinds.end() && names->second.picture) {
        return fmt::format("Pics/GameItems/{}.png", names->second.picture);
    }
    Logger::LogError("待添加的资源图片类型: " + GetItemTypeName(type));
    return {};
}

void Utils::SendTopNotice(const std::string& msg) { PostTopLine(MsgTextType::Warning, msg); }

void Utils::ShowViewNotice(std::string_view itemName) {
    // Each part carries its own closed colour tag, so the item name stands out in red between
    // yellow words.
    PostTopLine(MsgTextType::ItemSpawn, InYellow(" 已发现 ") + InRed(itemName) + InYellow(" 走近才可操作"));
}

void Utils::ShowUseItemTopMsg(std::string_view userName, std::string_view itemName) {
    // The words in the middle have no tag and keep the default colour of the text that shows them.
    PostTopLine(MsgTextType::UseItem, InYellow(userName) + " 使用了 " + InRed(itemName));
}

void Utils::ShowUseItemMsg(std::string_view userName, std::string_view itemName) {
    PostLogLine(MsgTextType::UseItem, InYellow(userName) + " 使用了 " + InRed(itemName));
}

void Utils::ShowPickItemMsg(std::string_view userName, std::string_view itemName) {
    // Shares its kind with the lines for used items, so a listener cannot tell the two apart by
    // kind.
    PostLogLine(MsgTextType::UseItem, InYellow(userName) + " 拾取了 " + InRed(itemName));
}

// Goes to the message log, not the top line, and also under the UseItem kind.
void Utils::ShowWarnMsg(std::string_view content) { PostLogLine(MsgTextType::UseItem, InYellow(content)); }

}  // namespace skirmish
