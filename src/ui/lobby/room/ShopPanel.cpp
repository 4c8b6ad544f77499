/*
 * Lists the venues and passes the chosen one on to the room list. The full query and the search by
 * name both go through VenuesOf, which unwraps the reply, and both fill ShopInfoCell rows. A click
 * on a row stores its group id and fires the event that swaps the panels.
 */
#include "ui/lobby/room/ShopPanel.h"

#include "battle/PlayerManager.h"
#include "framework/Logger.h"
#include "framework/scenes/GameSceneManager.h"
#include "framework/ui/UINoticeTip.h"
#include "net/web/GameWebService.h"
#include "ui/lobby/room/RoomCanvas.h"

namespace skirmish {
namespace {

// A reply that is not OK becomes null, so callers see either the data or null.
Task<Json> VenuesOf(Task<Json> request) {
    const Json reply = co_await request;
    co_return WebReply::IsOk(reply) ? reply.at("data") : Json();
}

}  // namespace

Task<> ShopPanel::Refresh() {
    AddRows<ShopInfoCell>(co_await Fetch(VenuesOf(GameWebService::Instance().shopQuery(Json::object()))));
}

Task<> ShopPanel::OnSearch() {
    const std::string name = searchInput.Text();
    // An empty name ends here, before any request, and the rows stay.
    if (name.empty()) co_return UINoticeTip::Instance().ShowOneButtonTip("提示", "请输入店铺名称");
    AddRows<ShopInfoCell>(co_await Fetch(VenuesOf(GameWebService::Instance().shopQueryByName({{"name", name}}))));
}

void ShopPanel::OnBack() {
    Logger::Log("back to lobby");
    GameSceneManager::Instance().LoadScene(SceneNames::lobby, SceneType::Lobby);
}

void ShopInfoCell::SetData(const Json& record) {
    groupId = Utils::GetJsonString(record, "groupId");
    Find<Label>("GroupName/Value").SetText(Utils::GetJsonString(record, "groupName"));
    Find<Label>("Name/Value").SetText(Utils::GetJsonString(record, "name"));
    Find<Label>("Address/Value").SetText(Utils::GetJsonString(record, "address"));
    Find<Label>("Region/Value").SetText(Utils::GetJsonString(record, "region"));
    ShowRandomLandscape(Find<Picture>("Icon"));
}

void ShopInfoCell::OnClick() {
    // Must be set before the event, since RoomPanel::Refresh puts curGroupId into its query.
    PlayerManager::Instance().curGroupId = groupId;
    Fire(RoomCanvas::kToggleEvent, RoomCanvas::kGroup, true);
}

}  // namespace skirmish
