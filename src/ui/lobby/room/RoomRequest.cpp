/*
 * Shows the spinner before it sends, so that even an immediate reply finds it there to hide.
 */
#include "ui/lobby/room/RoomRequest.h"

#include "framework/ui/UIManager.h"
#include "net/NetManager.h"

namespace skirmish {

void SendRoomRequest(const char* route, const Json& body) {
    UIManager::Instance().ShowLoading(2, "");
    NetManager::Instance().Send(route, body, [](const Json&) { UIManager::Instance().HideLoading(); });
}

}  // namespace skirmish
