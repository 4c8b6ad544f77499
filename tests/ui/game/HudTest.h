#pragma once

#include "framework/EventManager.h"
#include "framework/ui/UIEvents.h"
#include "net/NetEvents.h"
#include "net/Routes.h"
#include "support/AppTest.h"
#include "support/FakeSoundOutput.h"
#include "venue/game/Match.h"

namespace skirmish {

/// A test of the heads-up display, in a match against the venue.
class HudTest : public AppTest {
protected:
    using Texts = std::vector<std::string>;

    void Play(GAME_TYPE type, int team = 1) {
        match = &StartMatch(type, team);
        venue.game.ForgetReceived();
    }

    venue::Player& Me() const { return match->room.Get("u1"); }

    void Push(const char* name, std::string_view body) {
        venue.game.Push(name, Json::parse(body));
        Settle();
    }

    /// Speaks to the display as the battle rules do.
    template <class... Values>
    void Tell(const char* event, const Values&... values) {
        EventManager::Instance().Fire(event, Group::UI, values...);
        Settle();
    }

    float FillOf(std::string_view path) const { return Bar(Find(path)).Fill(); }

    /// The rows of the list at `path` that are not hidden, from the top.
    std::vector<SceneObject> Rows(const std::string& path) const {
        auto rows = Find(path + "/Content").Children();
        std::erase_if(rows, [](const SceneObject& row) { return !row.IsShown(); });
        std::ranges::stable_sort(rows, {}, [](const SceneObject& row) { return row.Item()->y(); });
        return rows;
    }

    /// For each row, the texts of those children joined by blanks.
    Texts Table(const std::string& path, const Texts& columns) const {
        Texts lines;
        for (const auto& row : Rows(path)) lines.push_back(Line(row, columns));
        return lines;
    }

    static std::string Line(const SceneObject& row, const Texts& columns) {
        std::string line;
        for (const auto& column : columns) line += (line.empty() ? "" : " ") + row.Find<Label>(column).Text();
        return line;
    }

    Texts LogLines() const { return Table("MsgListPanel/Scroller", {"Content"}); }

    const Texts kColumns = {"td1", "td2", "td3", "td4", "td5"};
    venue::Match* match = nullptr;
};

}  // namespace skirmish
