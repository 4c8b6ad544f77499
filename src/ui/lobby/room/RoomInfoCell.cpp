/*
 * Shows one room record as a row and makes that room the current one when its button is clicked.
 * With the gear linked the click goes straight to HandleRoomClick; otherwise a dialog comes first.
 * HandleRoomClick then spreads the record over PlayerManager and GameClient before it starts on
 * the map resource.
 */
#include "ui/lobby/room/RoomInfoCell.h"

#include "battle/PlayerManager.h"
#include "framework/Logger.h"
#include "framework/ui/UINoticeTip.h"
#include "gear/BluetoothManager.h"
#include "net/GameClient.h"
#include "ui/lobby/room/BrowsePanel.h"

namespace skirmish {

void RoomInfoCell::SetData(const Json& record) {
    // The whole record is kept, because entering needs parts that no label shows, such as
    // mapConfig.
    data = record;
    const auto type = static_cast<GAME_TYPE>(Utils::GetJsonInt(record, "gameType"));
    const int state = Utils::GetJsonInt(record, "state");
    Find<Label>("Name/Value").SetText(Utils::GetJsonString(record, "areaName"));
    Find<Label>("Rule/Value").SetText(Utils::GetGameTypeString(type));
    Find<Label>("Date/Value").SetText(Utils::GetJsonString(record, "startTime"));
    Find<Label>("Index/Value").SetText(Utils::GetJsonString(record, "index"));
    Find<Label>("GroupName/Value").SetText(Utils::GetJsonString(record, "groupName"));
    Find<Label>("State/Value").SetText(Utils::GetGameState(state));
    if (state == static_cast<int>(GameState::START)) Find<Label>("State/Value").SetColor(Qt::red);
    ShowRandomLandscape(Find<Picture>("Icon"));
}

void RoomInfoCell::OnRoomClick() {
    if (BluetoothManager::Instance().IsLinked()) return HandleRoomClick();
    // The second button enters without the gear.
    UINoticeTip::Instance().ShowTwoButtonTip("温馨提示", "请先连接硬件设备", "确定", "直接进入", {},
                                             Bind(this, &RoomInfoCell::HandleRoomClick));
}

void RoomInfoCell::HandleRoomClick() {
    Logger::Log("show room info : " + JsonText(data));
    // All that can refuse the record comes first, so that the current room is replaced whole or not at all.
    const std::string serverId = Utils::ToText(data.at("serverId"));
    const std::string roomId = Utils::ToText(data.at("_id"));
    const Json& map = data.at("mapConfig").at(0);
    const std::string mapId = Utils::ToText(map.at("_id"));
    auto& match = PlayerManager::Instance();
    // This still belongs to the part that may refuse: if it throws, the ids below keep their old
    // values.
    match.SetRoomInfo(data);

    match.curRoomId = roomId;
    match.curMapId = mapId;
    match.curMapData = map;
    GameClient::Instance().curServerId = serverId;
    // Comes last, when the room, map and server ids all belong to the same record.
    GameClient::Instance().HandleMapResource();
}

}  // namespace skirmish
