#pragma once

#include <QRegularExpression>

#include "battle/Inventory.h"
#include "battle/MatchFixture.h"
#include "map/GameMapManager.h"
#include "platform/core/Text.h"

namespace skirmish {

/// A match on an empty field, for tests of what lies on it.
class FieldTest : public MatchFixture {
protected:
    /// The player is alive and stands at the origin.
    void Play(GAME_TYPE type, int team = 1) {
        match = &StartMatch(type, team);
        PlacePlayer({});
        Listen();
    }

    /// From here on only.
    void Listen() {
        venue.game.ForgetReceived();
        logLines.clear();
        topLines.clear();
    }

    /// A record from the venue's catalogue, with some keys changed.
    Json Make(const std::string& key, Vec2 position, const Json& changes = Json::object()) {
        Json record = match->field.Make(key, position);
        record.update(changes);
        return record;
    }

    std::string Spawn(const std::string& key, Vec2 position, const Json& changes = Json::object()) {
        auto id = match->field.Spawn(Make(key, position, changes));
        Advance(2 * Clock::kFixedStep);
        return id;
    }

    std::string Give(const std::string& key, const Json& changes = Json::object()) {
        auto id = match->field.Give(Me(), Make(key, {}, changes));
        Settle();
        return id;
    }

    void SetState(ROLE_STATE state) {
        match->SetState(Me(), state);
        Settle();
    }

    void Press(std::string_view button) { TouchDown(PointOf(Find("LeftMenuPanel").Find(button))); }

    void Hold(std::string_view button, double seconds) {
        Press(button);
        Advance(seconds);
        TouchUp();
    }

    /// How many lines of the top notice and the message log held the text, markup aside.
    std::ptrdiff_t Told(std::string_view text) const {
        const auto holds = [&](const std::string& line) {
            return ToQt(line).remove(QRegularExpression("<.*?>")).contains(ToQt(text));
        };
        return std::ranges::count_if(logLines, holds) + std::ranges::count_if(topLines, holds);
    }

    static MapItemBase* Item(const std::string& id) { return GameMapManager::Instance().GetMapItem(id); }
    static bool Sees(const std::string& id, const char* part = "icon") {
        return Item(id) && Item(id)->Find(part).IsShown();
    }
    venue::Player& Me() { return match->room.Get(Avatar().userId); }

    static inline const Json kNothing = Json::array();

    venue::Match* match = nullptr;
};

}  // namespace skirmish
