/*
 * Builds the lobby screen from two panels and shows one of them at a time. The show event and the
 * device button both end in ShowLobbyPanel, which needs the two handles that LoadAssets sets. The
 * mail query does not touch the screen: it only fills the shared data store, from which the mail
 * panel later builds its list.
 */
#include "ui/lobby/home/LobbyCanvas.h"

#include "battle/PlayerManager.h"
#include "framework/Logger.h"
#include "framework/ui/UIEvents.h"
#include "gear/panels/DevicePanel.h"
#include "net/web/GameDataManager.h"
#include "net/web/GameWebService.h"
#include "ui/lobby/home/LobbyPanel.h"

namespace skirmish {

Task<> LobbyCanvas::QueryMail() {
    try {
        const Json reply =
            co_await GameWebService::Instance().QueryMail({{"userId", PlayerManager::Instance().userId}});
        // A reply without data says that there is no mail.
        const Json mails = WebReply::IsOk(reply) ? reply.value("data", Json()) : Json::object();
        // A refused reply was turned into an object above and fails this test, while null passes
        // and empties the list.
        if (mails.is_array() || mails.is_null()) GameDataManager::Instance().mails = mails;
    } catch (const std::exception& failure) {
        Logger::LogError(failure);  // a garbled reply must not leave the player on the loading screen
    }
}

void LobbyCanvas::OnCreate() { Subscribe(UIEvents::OnShowLobbyPanel, Group::UI, &LobbyCanvas::ShowLobbyPanel); }

Task<> LobbyCanvas::LoadAssets() {
    auto& lobby = AddPanel<LobbyPanel>("UI/Prefabs/Lobby/LobbyPanel.prefab");
    lobby.lobbyCanvas = this;
    lobbyPanel = lobby.Object();
    devicePanel = AddPanel<DevicePanel>("UI/Prefabs/Lobby/DevicePanel.prefab", false).Object();
    co_return;
}

void LobbyCanvas::ShowDevicePanel() {
    Logger::Log("show devices");
    ShowLobbyPanel(false);
}

void LobbyCanvas::ShowLobbyPanel(bool isShow) {
    devicePanel.SetActive(!isShow);
    lobbyPanel.SetActive(isShow);
}

}  // namespace skirmish
