#pragma once

#include "battle/items/GameItemBase.h"
#include "battle/items/MapItemBase.h"
#include "framework/ui/UIEvents.h"

namespace skirmish {

/// Starts and stops the display's one progress bar. While it fills it calls the item's CheckRange on every step, and
/// when it is full the item's UseProgressDone.
class HoldProgress {
public:
    static void Start(GameItemBase& item, float seconds, const char* text) {
        EventManager::Instance().Fire(UIEvents::OnStateProgress, Group::UI, &item, seconds, true, text);
    }

    static void Start(MapItemBase& item, float seconds, const char* text) {
        EventManager::Instance().Fire(UIEvents::OnMapStateProgress, Group::UI, &item, seconds, true, text);
    }

    static void StopBagItem() { Stop<GameItemBase>(UIEvents::OnStateProgress); }
    static void StopMapItem() { Stop<MapItemBase>(UIEvents::OnMapStateProgress); }

private:
    template <class Item>
    static void Stop(const char* event) {
        EventManager::Instance().Fire(event, Group::UI, static_cast<Item*>(nullptr), 0.F, false, "");
    }
};

}  // namespace skirmish
