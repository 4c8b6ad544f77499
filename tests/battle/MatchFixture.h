#pragma once

#include "battle/PlayerComponent.h"
#include "battle/PlayerManager.h"
#include "framework/scenes/GameSceneManager.h"
#include "framework/ui/UIEvents.h"
#include "net/Routes.h"
#include "support/AppTest.h"
#include "venue/game/Match.h"

namespace skirmish {

/// A match against the stand-in venue, seen from the local avatar. "b1" (number 4) is in the player's team 1, and
/// "b3" (number 6) in team 2.
class MatchFixture : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        Record(UIEvents::OnMsgList, logLines);
        Record(UIEvents::OnGamePanelTopMsg, topLines);
    }

    static PlayerManager& Players() { return PlayerManager::Instance(); }
    static PlayerComponent& Avatar() { return *Players().localPlayerComponent.Get(); }
    static PlayerComponent& Other(const std::string& id) { return *Players().GetPlayerById(id); }

    void Push(const std::string& name, const Json& body) {
        venue.game.Push(name, body);
        Settle();
    }

    void PushState(ROLE_STATE state, const Json& info = Json::object(), const std::string& id = "u1") {
        Push("OnRoleState", {{"userId", id}, {"state", state}, {"group", {{"index", 1}}}, {"info", info}});
    }

    /// Ends the match, and waits in the room's lobby for the next.
    void BackToRoom(venue::Match& match) {
        match.Finish();
        Settle();
        Await(GameSceneManager::Instance().LoadScene(SceneNames::gamelobby, SceneType::GameLobby));
    }

    /// One key of every message that the server got on a route.
    Json Sent(const char* route, const char* key = "id") const {
        Json values = Json::array();
        for (const auto& body : venue.game.Received(route)) values.push_back(body.at(key));
        return values;
    }

    int Played(const std::string& name) const { return static_cast<int>(std::ranges::count(sound->played, name)); }

    static auto HasLine(const std::string& text) { return testing::Contains(testing::HasSubstr(text)); }

    std::vector<std::string> logLines;
    std::vector<std::string> topLines;
    Owner listener;

private:
    void Record(const char* event, std::vector<std::string>& lines) {
        EventManager::Instance().Subscribe(event, Group::UI, &listener,
                                           [&lines](MsgTextType, const std::string& text) { lines.push_back(text); });
    }
};

}  // namespace skirmish
