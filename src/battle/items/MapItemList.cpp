/*
 * Keeps map items by id through weak references and lists them by the rank they got when added.
 */
#include "battle/items/MapItemList.h"

#include <map>

namespace skirmish {

MapItemBase* MapItemList::Find(const std::string& id) const {
    const auto found = entries.find(id);
    return found != entries.end() ? found->second.item.Get() : nullptr;
}

void MapItemList::Add(MapItemBase& item) {
    // An entry whose item is gone counts as absent, so the new item replaces it and gets a new,
    // later rank.
    if (!Contains(item.id)) entries[item.id] = {&item, added++};
}

std::vector<MapItemBase*> MapItemList::All() const {
    // The hash map has no useful order, so sorting by rank restores it.
    std::map<int, MapItemBase*> ranked;
    for (const auto& [id, entry] : entries) {
        if (entry.item) ranked[entry.rank] = entry.item.Get();
    }
    std::vector<MapItemBase*> items;
    items.reserve(ranked.size());
    for (const auto& [rank, item] : ranked) items.push_back(item);
    return items;
}

}  // namespace skirmish
