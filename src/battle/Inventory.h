#pragma once

#include "battle/items/GameItemBase.h"
#include "battle/items/MapItemList.h"

namespace skirmish {

/// What the local player carries and what lies around it. A component beside the avatar's PlayerComponent.
///
/// The server decides every pick, use, drop and equip; the bag only mirrors its pushes. The items' detectors keep
/// the lists of what is in view and within reach.
class Inventory : public BehaviorBase {
public:
    // Worn gear

    /// Takes the worn pieces from the player record's "bag" array.
    void OnBag(const Json& records);
    void OnEquipChange(const Json& push);

    // The bag

    void OnBagAdd(const Json& record);
    void OnBagRemoveItem(const Json& push);
    /// The server has confirmed a use.
    void UseItem(const std::string& itemId);
    /// Refreshes a bag item from a new record.
    void OnUseItem(const Json& record);
    /// The first bag item of that kind, or null.
    GameItemBase* GetItem(ITEM_TYPE type) const;
    bool hasItem(ITEM_TYPE type) const { return GetItem(type) != nullptr; }
    bool hasC4() const { return hasItem(ITEM_TYPE::C4); }
    void ClearBag();

    // In view and within reach

    bool CanViewItem(const MapItemBase& item) const { return viewItems.Contains(item.id); }
    void AddViewItem(MapItemBase& item) { viewItems.Add(item); }
    void RemoveViewItem(const MapItemBase& item) { viewItems.Remove(item.id); }
    bool CanOpItem(const MapItemBase& item) const { return opItems.Contains(item.id); }
    void AddOpItem(MapItemBase& item) { opItems.Add(item); }
    void RemoveOpItem(const MapItemBase& item) { opItems.Remove(item.id); }
    void RemoveFromAllDetect(const std::string& itemId);
    MapItemBase* getOpItem(ITEM_TYPE type) const;
    /// Whether the piece is at least as good as the worn one. With none worn it is.
    bool CanEquipOpItem(const MapItemBase& item) const;
    /// Empties the lists of what is in view, within reach and detected.
    void ClearItemList();

    // Mines

    void DetectMinesInView();
    /// The first detected mine; null when there is none or it has left the map.
    MapItemBase* GetADetectedMine() const;

    /// The bag, oldest first.
    std::vector<std::shared_ptr<GameItemBase>> items;
    MapItemList viewItems;
    MapItemList opItems;
    /// The armed mines that the last detection found. One that has left the map since reads as none.
    std::vector<Weak<MapItemBase>> detectMines;

private:
    PlayerComponent& Avatar() const;
    std::shared_ptr<GameItemBase> FindItem(const std::string& itemId) const;
    std::shared_ptr<GameItemBaseInfo> AddToBag(const Json& record);
};

}  // namespace skirmish
