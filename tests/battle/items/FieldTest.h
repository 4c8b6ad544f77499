#pragma once

#include <QRegularExpression>

#include "battle/Inventory.h"
#include "battle/PlayerComponent.h"
#include "battle/PlayerManager.h"
#include "framework/ui/UIEvents.h"
#include "map/GameMapManager.h"
#include "net/Routes.h"
#include "support/AppTest.h"
#include "venue/game/Match.h"

namespace skirmish {

/// A match on an empty field, for tests of what lies on it.
class FieldTest : public AppTest {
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
        auto& bus = EventManager::Instance();
        bus.UnsubscribeAll(&listener);
        for (const char* event : {UIEvents::OnGamePanelTopMsg, UIEvents::OnMsgList}) {
            bus.Subscribe(event, Group::UI, &listener, [this](MsgTextType, const std::string& text) {
                messages.push_back(QString::fromStdString(text).remove(QRegularExpression("<.*?>")).toStdString());
            });
        }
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

    void Push(const std::string& name, const Json& body) {
        venue.game.Push(name, body);
        Settle();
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
        return std::ranges::count_if(messages, [&](const auto& line) { return line.find(text) != line.npos; });
    }

    /// One key of every message that the server got on a route.
    Json Sent(const char* route, const char* key = "id") const {
        Json values = Json::array();
        for (const auto& body : venue.game.Received(route)) values.push_back(body.at(key));
        return values;
    }

    static MapItemBase* Item(const std::string& id) { return GameMapManager::Instance().GetMapItem(id); }
    static bool Sees(const std::string& id, const char* part = "icon") {
        return Item(id) && Item(id)->Find(part).IsShown();
    }
    static PlayerComponent& Avatar() { return *PlayerManager::Instance().localPlayerComponent.Get(); }
    venue::Player& Me() { return match->room.Get(Avatar().userId); }

    static inline const Json kNothing = Json::array();

    venue::Match* match = nullptr;
    std::vector<std::string> messages;
    Owner listener;
};

}  // namespace skirmish
