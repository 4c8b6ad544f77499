/*
 * Keeps the settings, the staff login and the latest results in one shared object, where a new
 * value replaces the one before.
 */
#include "net/web/GameDataManager.h"

#include "framework/EventManager.h"
#include "framework/Logger.h"
#include "framework/Utils.h"
#include "framework/audio/Settings.h"
#include "framework/ui/UIEvents.h"

namespace skirmish {

void GroupUser::SetData(Json dt) {
    data = std::move(dt);
    Logger::Log("user data:" + Utils::WithoutNames(data));
}

std::string GroupUser::GetGroup() const { return Utils::ToText(data.at("group")); }

void GameDataManager::StartGame() { setting = Settings::Load(filePath); }

// An earlier GroupUser is destroyed first, so nothing of a previous login remains.
void GameDataManager::AfterLogin(Json userData) { groupUser.emplace().SetData(std::move(userData)); }

void GameDataManager::SetResult(RESULT_TYPE type, const Json& result) {
    switch (type) {
        case RESULT_TYPE::PLAYERS: playersResult = result; break;
        case RESULT_TYPE::GROUP: groupResult = result; break;
        case RESULT_TYPE::ROUND: roundResult = result; break;
        default: Logger::LogError("unknown result type {}", static_cast<int>(type));
    }
    // Fired after the store, so a handler that reads the manager finds the new result.
    EventManager::Instance().Fire(UIEvents::OnGameResult, Group::UI, type, result);
}

bool GameDataManager::isLastRound() const {
    Logger::Log("round total: {} cur: {}", roundTotal, roundNum);
    // Equality, not a lower bound: with a total of 3, round 3 is the last and round 4 is not.
    return roundTotal == roundNum;
}

Json GameDataManager::GetPropsByName(const std::string& name) const {
    // The first match wins and is returned as a copy; null props have no entries.
    for (const Json& entry : props) {
        if (Utils::GetJsonString(entry, "name") == name) return entry;
    }
    return nullptr;
}

}  // namespace skirmish
