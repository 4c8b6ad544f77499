/*
 * Fills the room list either with the rooms of the chosen venue or with the result of a search by
 * number. Refresh passes its request through KeepRooms, which stores the reply for the tabs, so
 * OnClickTab can filter without asking the server again. A search result is not stored.
 */
#include "ui/lobby/room/RoomPanel.h"

#include "battle/PlayerManager.h"
#include "framework/Consts.h"
#include "framework/Logger.h"
#include "net/web/GameWebService.h"
#include "platform/core/Text.h"
#include "ui/lobby/room/RoomCanvas.h"
#include "ui/lobby/room/RoomInfoCell.h"

namespace skirmish {
namespace {

// Every other tab has the number of its game type.
constexpr int kAllTypes = 0;
constexpr int kLastTab = static_cast<int>(GAME_TYPE::ZiYou);

std::string TabPath(int tab) { return fmt::format("RoomListPanel/Tabs/type{}", tab); }

}  // namespace

void RoomPanel::OnCreate() {
    BrowsePanel::OnCreate();
    searchInput.OnChange(this, &RoomPanel::OnInput);
    for (int tab = kAllTypes; tab <= kLastTab; ++tab) {
        Find<Button>(TabPath(tab)).OnClick(this, [this, tab] { OnClickTab(tab); });
    }
}

Task<> RoomPanel::Refresh() {
    ToggleSelect(kAllTypes);
    // Emptied before the wait, so that a tab clicked meanwhile does nothing instead of showing the
    // rooms of an earlier venue.
    curRoomDatas = nullptr;
    AddRows<RoomInfoCell>(co_await Fetch(KeepRooms(GameWebService::Instance().QueryNoCloseRoom(
        {{"secret", Consts::SECRET}, {"groupId", PlayerManager::Instance().curGroupId}}))));
}

Task<Json> RoomPanel::KeepRooms(Task<Json> request) {
    const int asked = ++refreshes;
    Json rooms = co_await request;
    // Kept even when a search has taken the list meanwhile: the tabs bring the venue's rooms back.
    if (asked == refreshes && rooms.is_array()) curRoomDatas = rooms;
    co_return rooms;
}

Task<> RoomPanel::OnSearch() {
    // The search asks for rooms in the INIT state alone.
    const Json cond = {{"index", roomIndex}, {"state", static_cast<int>(GameState::INIT)}};
    AddRows<RoomInfoCell>(
        co_await Fetch(GameWebService::Instance().QueryRoom({{"secret", Consts::SECRET}, {"cond", cond}})));
}

void RoomPanel::OnBack() { Fire(RoomCanvas::kToggleEvent, RoomCanvas::kGroup, false); }

void RoomPanel::OnInput(const std::string& text) {
    const auto number = ParseNumber<int>(text);
    if (!number) return;
    roomIndex = *number;
    Logger::Log("input room: {}", roomIndex);
}

void RoomPanel::OnClickTab(int tab) {
    Logger::Log("click tab {}", tab);
    // Null means no rooms yet, and then the selected tab stays too. An empty list passes and
    // clears the rows.
    if (curRoomDatas.is_null()) return;
    ToggleSelect(tab);
    ClearRows();
    for (const Json& room : curRoomDatas) {
        Guarded([&] {
            if (tab == kAllTypes || Utils::GetJsonInt(room, "gameType") == tab) rows.Add<RoomInfoCell>(room);
        });
    }
}

void RoomPanel::ToggleSelect(int tab) const {
    for (int other = kAllTypes; other <= kLastTab; ++other) Find(TabPath(other) + "/frame").SetActive(other == tab);
}

}  // namespace skirmish
