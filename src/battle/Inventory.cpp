/*
 * Mirrors the server's pushes on the avatar's gear and bag, and answers what lies around it. Worn
 * pieces become components of the avatar's object, while bag items are shared objects in a list
 * keyed by id. Each bag change updates the list first and then fires the events that redraw it.
 * The view and reach lists are filled by the items' detectors, and mine detection picks its
 * results from the view list.
 */
#include "battle/Inventory.h"

#include "battle/PlayerComponent.h"
#include "battle/PlayerManager.h"
#include "battle/items/ItemKinds.h"
#include "battle/items/WornGear.h"
#include "battle/points/C4Point.h"
#include "battle/worn/PlayerArmor.h"
#include "battle/worn/PlayerBag.h"
#include "battle/worn/PlayerClip.h"
#include "battle/worn/PlayerHelmet.h"
#include "framework/Logger.h"
#include "framework/MessageLines.h"
#include "framework/Utils.h"
#include "framework/audio/AudioManager.h"
#include "framework/ui/UIEvents.h"
#include "net/NetEvents.h"

namespace skirmish {

namespace {

ITEM_TYPE TypeOf(const Json& record) { return static_cast<ITEM_TYPE>(Utils::ToInt(record.at("type"))); }

template <class Piece>
bool Wear(const PlayerComponent& avatar, Weak<Piece>& slot, const Json& record) {
    // One component per kind: a second helmet reuses the first one's component and overwrites its
    // data, so pieces never stack up.
    slot = &avatar.Object().GetOrAddComponent<Piece>();
    slot->SetData(record);
    return true;
}

/// False when the record is of no kind that is worn.
bool Wear(PlayerComponent& avatar, const Json& record) {
    switch (TypeOf(record)) {
        case ITEM_TYPE::Helmet: return Wear(avatar, avatar.playerHelmet, record);
        case ITEM_TYPE::Armor: return Wear(avatar, avatar.playerArmor, record);
        case ITEM_TYPE::Bag: return Wear(avatar, avatar.playerBag, record);
        case ITEM_TYPE::Clip: return Wear(avatar, avatar.playerClip, record);
        default: return false;
    }
}

// The gear reads the avatar's new piece, so this comes after Wear. A helmet or armor refreshes the
// equipment, a clip its time and bullets, and a bag nothing.
void TellGear(ITEM_TYPE changed) {
    auto& gear = PlayerManager::Instance().gear;
    if (changed == ITEM_TYPE::Helmet || changed == ITEM_TYPE::Armor) gear.SetEquipInfo();
    if (changed != ITEM_TYPE::Clip) return;
    gear.SetClipTime();
    gear.SetClipBulletNum();
}

/// Either event removes its own line, whichever site it names.
void UnlinkBombSites() {
    // The events need some site as an argument, so the first one serves. On a map without sites
    // there is no line to remove.
    const auto sites = C4Point::All();
    if (sites.empty()) return;
    for (const char* event : {UIEvents::OnC4PointLink, UIEvents::OnC4PointLink1}) {
        EventManager::Instance().Fire(event, Group::UI, sites.front(), C4Point::kUnlink);
    }
}

/// Others may still be calling it, so it ends now and is freed with the frame.
void Discard(std::shared_ptr<GameItemBase> item) {
    // The pointer is taken by value: this copy keeps the item alive after the bag has let go of
    // it, until the clock takes it over.
    item->Expire();
    Clock::Instance().ReleaseAtEndOfFrame(std::move(item));
}

}  // namespace

// Not checked for null. It relies on PlayerComponent adding this inventory to its own object.
PlayerComponent& Inventory::Avatar() const { return *Object().GetComponent<PlayerComponent>(); }

void Inventory::OnBag(const Json& records) {
    // A piece that cannot be read must not keep the player out of the game.
    for (const Json& record : records) Guarded([&] { Wear(Avatar(), record); });
}

void Inventory::OnEquipChange(const Json& push) {
    const Json& record = push.at("data");
    // Wear has already put the piece on when it returns true. An unknown kind leaves the avatar as
    // it was, and neither the gear nor the player is told.
    if (!Wear(Avatar(), record)) return Logger::LogError("未知的装备类型 " + JsonText(record));
    TellGear(TypeOf(record));
    PostLogLine(MsgTextType::Notice, "装备 " + InRed(Utils::GetJsonString(record, "name")) + " 成功");
}

void Inventory::OnBagAdd(const Json& record) {
    Logger::Log("on bag add");
    Guarded([&] {
        Fire(NetEvents::OnBagAdd, Group::UI, AddToBag(record));
        Fire(UIEvents::OnBagChange, Group::UI);
    });
}

std::shared_ptr<GameItemBaseInfo> Inventory::AddToBag(const Json& record) {
    const ITEM_TYPE type = TypeOf(record);
    // A kind without an info class ends here, before the bag is touched.
    auto info = CreateBagItemInfo(type);
    if (!info) {
        Logger::LogError("PickItem unknown item: " + Utils::GetItemTypeName(type));
        return nullptr;
    }
    info->SetData(record);
    // The id is known only once SetData has read the record. Throwing before the item is stored
    // keeps ids unique, which FindItem relies on.
    if (FindItem(info->id)) throw std::runtime_error("the bag already holds the item " + info->id);

    // Stored before Assigned and ShowLinkLine run, so that hasC4 is already true for them. The
    // local copy of the pointer keeps the item alive through these calls.
    const auto item = items.emplace_back(info->CreateGameItem());
    item->SetOwner(&Avatar());
    item->Assigned();
    if (type == ITEM_TYPE::C4) std::ranges::for_each(C4Point::All(), &C4Point::ShowLinkLine);
    return info;
}

void Inventory::OnBagRemoveItem(const Json& push) {
    const auto item = FindItem(Utils::ToText(push.at("id")));
    // A push for an item that the bag does not hold is ignored, so a repeated removal does no
    // harm.
    if (!item) return;
    // While the bomb is still in the bag: the guide lines heed only its carrier.
    if (item->info->type == ITEM_TYPE::C4) UnlinkBombSites();
    // Erased before the events fire, so their listeners see the bag without it. The local pointer
    // keeps the item and its info valid for the lines below.
    std::erase(items, item);
    Discard(item);
    Fire(NetEvents::OnBagRemove, Group::UI, item->info);
    Fire(UIEvents::OnBagChange, Group::UI);
}

void Inventory::UseItem(const std::string& itemId) {
    const auto item = FindItem(itemId);
    if (!item) return Logger::LogError("UseItem unknown item: " + itemId);
    // The local pointer holds the item while it is used, even if the use takes it out of the bag.
    Guarded([&] { item->Used(); });
}

void Inventory::OnUseItem(const Json& record) {
    const std::string itemId = Utils::ToText(record.at("id"));
    const auto item = FindItem(itemId);
    if (!item) return Logger::LogError("onUseItem unknown item: " + itemId);
    item->SetData(record);
}

std::shared_ptr<GameItemBase> Inventory::FindItem(const std::string& itemId) const {
    const auto found = std::ranges::find(items, itemId, &GameItemBase::GetId);
    return found != items.end() ? *found : nullptr;
}

// The bag keeps ownership, so the pointer must not be stored: the item is freed at the end of the
// frame in which it leaves the bag.
GameItemBase* Inventory::GetItem(ITEM_TYPE type) const {
    const auto found = std::ranges::find(items, type, [](const auto& item) { return item->info->type; });
    return found != items.end() ? found->get() : nullptr;
}

void Inventory::ClearBag() {
    // The list is emptied before the first item expires, so code called from Expire finds an empty
    // bag and cannot disturb the loop.
    std::ranges::for_each(std::exchange(items, {}), Discard);
    Logger::Log("clear local bag");
}

void Inventory::RemoveFromAllDetect(const std::string& itemId) {
    viewItems.Remove(itemId);
    // Looked up before the removal, since afterwards the list can no longer tell whether the item
    // was within reach.
    const MapItemBase* inReach = opItems.Find(itemId);
    opItems.Remove(itemId);
    // A removed item reports no exit of its own, and its row would stay in the pick list.
    if (inReach) Fire(UIEvents::OnMapItemRange, Group::UI, inReach->info, false);
}

MapItemBase* Inventory::getOpItem(ITEM_TYPE type) const {
    for (MapItemBase* item : opItems.All()) {
        if (item->info->type == type) return item;
    }
    return nullptr;
}

bool Inventory::CanEquipOpItem(const MapItemBase& item) const {
    const PlayerComponent& avatar = Avatar();
    // A function rather than a value, because only the worn kinds have a WornGameItemInfo. It is
    // called only inside their cases, and only when a piece is already worn.
    const auto grade = [&] { return item.InfoAs<WornGameItemInfo>().Grade(); };
    switch (item.info->type) {
        // An equal grade passes: with a level 2 helmet on, a grade 2 one can be equipped and a
        // grade 1 one cannot.
        case ITEM_TYPE::Helmet: return !avatar.playerHelmet || grade() >= avatar.playerHelmet->level;
        case ITEM_TYPE::Armor: return !avatar.playerArmor || grade() >= avatar.playerArmor->level;
        case ITEM_TYPE::Bag: return !avatar.playerBag || grade() >= avatar.playerBag->level;
        // A clip is ranked by its itemType, where the other pieces use their level.
        case ITEM_TYPE::Clip: return !avatar.playerClip || grade() >= avatar.playerClip->itemType;
        default: return false;
    }
}

void Inventory::ClearItemList() {
    // Goes item by item, so that each one in reach also fires its out-of-range event and loses its
    // row in the pick list. The clearing below then takes what was merely in view.
    for (const MapItemBase* item : opItems.All()) RemoveFromAllDetect(item->id);
    opItems.Clear();
    viewItems.Clear();
    detectMines.clear();
}

void Inventory::DetectMinesInView() {
    const auto inView = viewItems.All();
    Logger::Log("当前可视范围内有 {0} 个物品", inView.size());
    // Every search starts afresh: one that finds nothing also forgets the mines found before.
    detectMines.clear();
    for (MapItemBase* item : inView) {
        // Only mines that have been laid count; one still lying there to be picked up is skipped.
        if (item->info->type != ITEM_TYPE::Mine || !item->IsUsed()) continue;
        item->Show(true);
        detectMines.emplace_back(item);
    }
    if (detectMines.empty()) return PostLogLine(MsgTextType::Notice, "附近没有任何发现");
    AudioManager::Instance().PlaySound(AudioNames::detect_mine);
    PostLogLine(MsgTextType::Notice, "探测到 " + InYellow(std::to_string(detectMines.size())) + " 个" + InRed(" 地雷"));
}

MapItemBase* Inventory::GetADetectedMine() const {
    Logger::Log("当前探测到的雷 {0}", detectMines.size());
    return detectMines.empty() ? nullptr : detectMines.front().Get();
}

}  // namespace skirmish
