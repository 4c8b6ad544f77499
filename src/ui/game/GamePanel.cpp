/*
 * Builds the heads-up display once, then waits for the bus and the player's taps. Creation
 * attaches the panel components, wires the buttons and switches menu parts by game type, in that
 * order; showing subscribes to results and the menu event, and hiding drops both subscriptions. A
 * result event is routed by its type to a sheet whose pointer was kept at creation. The GPS choice
 * lives in PlayerManager, so it is read from there when the controls are bound and written back on
 * a toggle.
 */
#include "ui/game/GamePanel.h"

#include "battle/PlayerManager.h"
#include "framework/Logger.h"
#include "framework/ui/UIEvents.h"
#include "gear/panels/ChangeDevicePanel.h"
#include "gear/panels/GameDevicePanel.h"
#include "gear/tools/DebugPanel.h"
#include "gear/tools/TapBtn.h"
#include "map/gps/GPSManager.h"
#include "ui/game/GamePopPanel.h"
#include "ui/game/items/BagPanel.h"
#include "ui/game/items/ItemListPanel.h"
#include "ui/game/items/LeftMenuPanel.h"
#include "ui/game/messages/GameMsgPanel.h"
#include "ui/game/messages/MsgListPanel.h"
#include "ui/game/points/ItemStatePanel.h"
#include "ui/game/points/StayStatePanel.h"
#include "ui/game/results/GamePlayerResult.h"
#include "ui/game/results/PersonResult.h"
#include "ui/game/results/RoleStatePanel.h"
#include "ui/game/results/ScoreSheets.h"
#include "ui/game/status/GpsReadout.h"
#include "ui/game/status/PlayerStatus.h"
#include "ui/game/status/TopBannerPanel.h"
#include "ui/game/team/GameGroupPanel.h"
#include "ui/game/team/TeammateStatePanel.h"
#include "ui/game/timers/StateProgressPanel.h"
#include "ui/game/timers/TimeCountPanel.h"

namespace skirmish {

// The panels go first: OnGpsToggle looks up the GpsReadout component that AddPanels attaches, and
// OnResult uses the sheet pointers that it fills.
void GamePanel::OnCreate() {
    AddPanels();
    BindControls();
    ToggleMenuByGame();
}

void GamePanel::OnShow() {
    Subscribe(UIEvents::OnGameResult, Group::UI, &GamePanel::OnResult);
    Subscribe(UIEvents::OnGamePopPanel, Group::UI, &GamePanel::OnGamePopPanel);
}

void GamePanel::AddPanels() {
    Find("ChangeDevicePanel").AddComponent<ChangeDevicePanel>();
    Find("DebugPanel").AddComponent<DebugPanel>();
    // In other game types the child gets no component and stays as the template has it. Here it is
    // also switched on at once, without waiting for an event.
    if (PlayerManager::Instance().IsGameType({GAME_TYPE::ZhanDian})) {
        Find("StayStatePanel").AddComponent<StayStatePanel>().SetActive(true);
    }
    Find("ItemListPanel").AddComponent<ItemListPanel>();
    Find("GamePopPanel").AddComponent<GamePopPanel>();
    Find("StateProgressPanel").AddComponent<StateProgressPanel>();
    Find("GameGroupPanel").AddComponent<GameGroupPanel>(*this);
    Find("TopBannerPanel").AddComponent<TopBannerPanel>();
    Find("ItemStatePanel").AddComponent<ItemStatePanel>();
    Find("MsgListPanel").AddComponent<MsgListPanel>();
    Find("GameDevicePanel").AddComponent<GameDevicePanel>();
    Find("RoleStatePanel").AddComponent<RoleStatePanel>(*this);
    gamePlayerResult = &Find("GamePlayerResult").AddComponent<GamePlayerResult>();
    personResult = &Find("PersonResult").AddComponent<PersonResult>();
    groupResult = &Find("GroupResult").AddComponent<GroupResult>();
    roundResult = &Find("RoundResult").AddComponent<RoundResult>();
    Find("GameMsgPanel").AddComponent<GameMsgPanel>();
    Find("TimeCountPanel").AddComponent<TimeCountPanel>();
    // The bag is created inside the argument, so it exists before the tool bar, which keeps a
    // reference to it and opens it from its Bag button.
    Find("LeftMenuPanel").AddComponent<LeftMenuPanel>(Find("BagPanel").AddComponent<BagPanel>());
    teammateStatePanel = Find("TeammateStatePanel");
    teammateStatePanel.AddComponent<TeammateStatePanel>();

    Object().AddComponent<PlayerStatus>();
    Find("MenuPanel/GpsState").AddComponent<GpsReadout>();
    Find("PlayerInfo/Head/Icon").AddComponent<TapBtn>();
}

void GamePanel::BindControls() {
    Find<Button>("CenterCamera").OnClick(this, &GamePanel::OnCenterCamera);
    Find<Button>("DebugBtn").OnClick(this, &GamePanel::OnDebugClick);
    Find<Button>("MenuPanel/MenuBtn").OnClick(this, &GamePanel::OnMenuClick);
    const auto gpsToggle = Find<Toggle>("MenuPanel/Toggle");
    gpsToggle.OnChange(this, &GamePanel::OnGpsToggle);
    gpsToggle.SetOn(PlayerManager::Instance().isDeviceGps);
}

void GamePanel::ToggleMenuByGame() const {
    const auto& match = PlayerManager::Instance();
    // In a quick game the centre button and the GPS value are hidden, and the background stands
    // where the map would be.
    const bool hasMap = !match.IsQuickGame();
    Find("PlayerInfo/ProgressSignal").SetActive(match.IsGameType({GAME_TYPE::HuangYe}));
    Find("MenuPanel/Toggle").SetActive(true);
    Find("MenuPanel/GpsState/Value").SetActive(hasMap);
    Find("CenterCamera").SetActive(hasMap);
    Find("Background").SetActive(!hasMap);
}

void GamePanel::OnCenterCamera() const { PlayerManager::Instance().RecenterLocalPlayerCamera(); }

void GamePanel::OnGpsToggle(bool on) const {
    // The readout's count starts from zero again with each toggle. On stops the GPS that
    // GPSManager runs, off starts the mobile one.
    Find("MenuPanel/GpsState").GetComponent<GpsReadout>()->count = 0;
    PlayerManager::Instance().isDeviceGps = on;
    if (on) {
        GPSManager::Instance().StopGps();
    } else {
        GPSManager::Instance().StartMobileGps();
    }
    Logger::LogError("toggle gps state :{}", on ? "True" : "False");
}

void GamePanel::OnResult(RESULT_TYPE type, const Json& result) {
    // Comes before the switch, so even an unknown type leaves the display active.
    SetActive(true);
    switch (type) {
        case RESULT_TYPE::PLAYERS:
            ShowPlayerResults(result);
            Logger::Log("显示所有结果： " + JsonText(result));
            break;
        case RESULT_TYPE::GROUP:
            groupResult->AddResults(result.at("data"));
            groupResult->Show(true);
            Logger::Log("显示团队结果： " + JsonText(result));
            break;
        case RESULT_TYPE::ROUND:
            roundResult->AddResults(result.at("data"));
            roundResult->Show(true);
            Logger::Log("显示局数量： " + JsonText(result));
            break;
        default: Logger::LogError("unknown result type {}", static_cast<int>(type));
    }
}

void GamePanel::ShowPlayerResults(const Json& result) const {
    // Read before either sheet is touched, so a result whose data is absent or not an array throws
    // with nothing shown. This is a reference into result, not a copy.
    const auto& records = result.at("data").get_ref<const Json::array_t&>();
    // Shown before it is filled, so it is on screen even when AddResults fails; the guard below
    // then lets the personal sheet follow.
    gamePlayerResult->Show(true);
    // A result without team totals still has the player's own row.
    Guarded([&] { gamePlayerResult->AddResults(result); });
    personResult->AddResults(records);
    personResult->Show(true);
}

}  // namespace skirmish
