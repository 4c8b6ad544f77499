#pragma once

#include <memory>
#include <optional>
#include <string>

#include "framework/GameTypes.h"
#include "framework/Singleton.h"
#include "platform/core/Json.h"

namespace skirmish {

struct Settings;

/// The account of a member of the venue's staff.
class GroupUser {
public:
    void SetData(Json dt);
    std::string GetGroup() const;

    Json data;
};

/// What belongs to no one match or screen. Others fill most of it, and nothing is ever cleared.
class GameDataManager : public Singleton<GameDataManager> {
public:
    /// Loads `setting`.
    void StartGame();

    void AfterLogin(Json userData);

    /// Keeps the result and announces it with UIEvents::OnGameResult.
    void SetResult(RESULT_TYPE type, const Json& result);

    bool isLastRound() const;

    /// Null when there is none of that name.
    Json GetPropsByName(const std::string& name) const;

    Json props;
    std::optional<GroupUser> groupUser;
    Json roundResult;
    Json groupResult;
    Json playersResult;
    Json mails;
    std::shared_ptr<const Settings> setting;
    int roundTotal = 3;
    int roundNum = 0;
    std::string filePath = "Config/Settings.asset";
};

}  // namespace skirmish
