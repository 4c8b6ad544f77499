#pragma once

#include <map>

#include "framework/BehaviorBase.h"
#include "platform/core/Json.h"

namespace skirmish {

class PlayerComponent;

/// One player of a team. It keeps the id alone, because an avatar is gone before its row hears that it left.
class MemberCell : public BehaviorBase {
public:
    void SetData(const PlayerComponent& player);

private:
    void OnCreate() override;
    void OnRoomOwnerState(const Json& push);
    void MarkOwner(const std::string& ownerId) const;

    std::string userId;
};

/// One team: its players, newest first, and the button that asks to join it. Rows move only when the server says so.
class GroupListCell : public BehaviorBase {
public:
    explicit GroupListCell(int index) : index(index) {}

private:
    void OnCreate() override;
    void OnAddCell(PlayerComponent* player);
    void AddMemberCell(const PlayerComponent& player);
    void RemoveCell(const std::string& userId);
    void OnLeaveRoom(const Json& push);
    void OnGroupClick();

    const int index;
    std::map<std::string, MemberCell*> cells;
};

/// A team picker: one GroupListCell for each team.
class GroupListPanel : public BehaviorBase {
public:
    struct Layout {
        const char* name;  ///< of its object in the pre-game lobby
        int teams;
        const char* builtLog;
    };

    static constexpr Layout kOneTeam{"GroupListPanel1", 1, "界面初始化列表"};
    static constexpr Layout kTwoTeams{"GroupListPanel", 2, "界面初始化完毕 1为红 2为蓝"};
    static constexpr Layout kFourTeams{"GroupListPanel4", 4, "界面初始化完毕 "};
    static constexpr Layout kSixTeams{"GroupListPanel6", 6, "界面初始化完毕 "};

    explicit GroupListPanel(Layout layout) : layout(layout) {}

private:
    void OnCreate() override;

    Layout layout;
};

}  // namespace skirmish
