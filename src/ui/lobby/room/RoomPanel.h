#pragma once

#include "ui/lobby/room/BrowsePanel.h"

namespace skirmish {

/// The open rooms of the chosen venue, by game type, and the search for a room number in every venue.
class RoomPanel : public BrowsePanel {
public:
    RoomPanel() : BrowsePanel({"RoomPanel", "RoomMenuPanel", "RoomListPanel", "UI/Prefabs/Room/RoomCell.prefab"}) {}

private:
    void OnCreate() override;
    Task<> Refresh() override;
    /// Stores the venue's rooms for the tabs, unless a later refresh has asked again.
    Task<Json> KeepRooms(Task<Json> request);
    Task<> OnSearch() override;
    void OnBack() override;

    void OnInput(const std::string& text);
    void OnClickTab(int tab);
    void ToggleSelect(int tab) const;

    /// The last number that the search field held.
    int roomIndex = 0;
    /// The venue's rooms, which the tabs filter; null until they have come.
    Json curRoomDatas;
    int refreshes = 0;
};

}  // namespace skirmish
