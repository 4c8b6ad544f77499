#include "ui/lobby/room/RoomCanvas.h"

#include "ui/lobby/room/RoomPanel.h"
#include "ui/lobby/room/ShopPanel.h"

namespace skirmish {

Task<> RoomCanvas::LoadAssets() {
    // Hidden from the start, or it would ask for rooms before a venue is chosen.
    roomPanel = AddPanel<RoomPanel>("UI/Prefabs/Room/RoomPanel.prefab", false).Object();
    shopPanel = AddPanel<ShopPanel>("UI/Prefabs/Shop/ShopPanel.prefab").Object();
    co_return;
}

void RoomCanvas::OnToggleRoomPanel(bool show) {
    roomPanel.SetActive(show);
    shopPanel.SetActive(!show);
}

}  // namespace skirmish
