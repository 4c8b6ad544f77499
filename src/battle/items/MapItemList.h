#pragma once

#include <unordered_map>

#include "battle/items/MapItemBase.h"

namespace skirmish {

/// Map items by id, in the order in which they were added. An item that is gone is no longer in the list.
class MapItemList {
public:
    MapItemBase* Find(const std::string& id) const;
    bool Contains(const std::string& id) const { return Find(id) != nullptr; }
    /// Does nothing when the id is there already.
    void Add(MapItemBase& item);
    void Remove(const std::string& id) { entries.erase(id); }
    void Clear() { entries.clear(); }

    std::vector<MapItemBase*> All() const;

private:
    struct Entry {
        Weak<MapItemBase> item;
        int rank = 0;
    };

    std::unordered_map<std::string, Entry> entries;
    int added = 0;
};

}  // namespace skirmish
