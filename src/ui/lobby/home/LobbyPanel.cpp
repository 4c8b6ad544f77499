/*
 * Wires the lobby's buttons once, at creation. Some open child panels, which stay attached and are
 * merely shown and hidden; others load another scene, and the rest act on the canvas, the map list
 * or the download cache. Children and buttons are found by path, so the strings must match the
 * names in the prefab.
 */
#include "ui/lobby/home/LobbyPanel.h"

#include "framework/Logger.h"
#include "framework/scenes/GameSceneManager.h"
#include "gear/BluetoothManager.h"
#include "map/DownloadManager.h"
#include "map/list/StaffLoginPanel.h"
#include "ui/lobby/guide/ManualPanel.h"
#include "ui/lobby/home/FriendPanel.h"
#include "ui/lobby/home/LobbyCanvas.h"
#include "ui/lobby/home/ProfilePanel.h"
#include "ui/lobby/mail/MailPanel.h"
#include "ui/lobby/records/BattleRecordPanel.h"
#include "ui/lobby/records/RankPanel.h"

namespace skirmish {

template <class Panel>
void LobbyPanel::AddSubPanel(std::string_view name, std::string_view buttonPath) {
    const SceneObject panel = Find(name);
    // Hidden before its component is attached, so that the panel first comes into view at a press.
    panel.SetActive(false);
    panel.AddComponent<Panel>();
    // The handle is captured by value, because the local one is gone by the time the button is
    // pressed.
    Find<Button>(buttonPath).OnClick(this, [panel] { panel.SetActive(true); });
}

void LobbyPanel::OnCreate() {
    // The inner call runs first: the header keeps a reference to the totals panel, which must
    // therefore exist before it.
    Find("ProfilePanel").AddComponent<ProfilePanel>(Find("PersonCenterPanel").AddComponent<PersonCenterPanel>());
    AddSubPanel<FriendPanel>("FriendPanel", "LobbyBottomPanel/Menu/friendBtn");
    AddSubPanel<RankPanel>("RankPanel", "LobbyBottomPanel/Menu/rankBtn");
    AddSubPanel<MailPanel>("MailPanel", "LobbyBottomPanel/Menu/mailBtn");
    AddSubPanel<ManualPanel>("ManualPanel", "LobbyRightPanel/Menu/ManualBtn");
    AddSubPanel<BattleRecordPanel>("BattleRecordPanel", "LobbyBottomPanel/Menu/BattInfoBtn");

    Find<Button>("LobbyRightPanel/Menu/AreaBtn").OnClick(this, &LobbyPanel::OnRoom);
    Find<Button>("LobbyRightPanel/Menu/DeviceBtn").OnClick(this, &LobbyPanel::OnDevice);
    Find<Button>("LobbyRightPanel/Menu/ClearCacheBtn").OnClick(this, &LobbyPanel::OnClearCache);
    Find<Button>("LobbyBottomPanel/Menu/propsBtn").OnClick(this, &LobbyPanel::OnProps);
    Find<Button>("LobbyBottomPanel/Menu/ruleBtn").OnClick(this, &LobbyPanel::OnRule);
    Find<Button>("mapBtn").OnClick(this, &LobbyPanel::OnMap);
}

void LobbyPanel::OnDevice() {
    Logger::Log("click on device");
    lobbyCanvas->ShowDevicePanel();
    // Clearing goes before scanning; in the reverse order it could drop what the new scan has just
    // found.
    BluetoothManager::Instance().RemoveAll();
    BluetoothManager::Instance().Scan();
}

void LobbyPanel::OnRoom() { GameSceneManager::Instance().LoadScene(SceneNames::room, SceneType::Room); }
void LobbyPanel::OnMap() { StaffLoginPanel::OpenMapList(Object()); }
void LobbyPanel::OnProps() { GameSceneManager::Instance().LoadScene(SceneNames::props, SceneType::Props); }
void LobbyPanel::OnRule() { GameSceneManager::Instance().LoadScene(SceneNames::rule, SceneType::Rule); }
void LobbyPanel::OnClearCache() { DownloadManager::Instance().ClearCache(); }

}  // namespace skirmish
