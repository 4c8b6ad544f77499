/*
 * Lists gallery screens of the map list and the map editor, and one of a match. OpenEditor starts
 * from OpenList, and InEditor from OpenEditor, so the editor screens all rest on the same three
 * stored maps.
 */
#include "framework/scenes/GameSceneManager.h"
#include "gallery/Gallery.h"
#include "map/GameMapManager.h"
#include "net/web/GameDataManager.h"

namespace skirmish {
namespace {

Json StoredMap(const char* id, const char* name, std::vector<int> rules) {
    const auto element = [](MapElementType type, float x, float y, int range) {
        return MapElementInfo{.type = type, .position = {x, y, 0}, .range = range}.Export();
    };
    const Json elements = {element(MapElementType::StartPoint, 38, 4, 12),
                           element(MapElementType::StartPoint, -38, 4, 12),
                           element(MapElementType::SpawnPoint, 0, 18, 50), element(MapElementType::Tile, -8, -18, 0)};
    // The group is the one that OpenList hands to AfterLogin, so the maps belong to the group that
    // is logged in.
    return {{"_id", id}, {"group", venue::kGroupId}, {"name", name}, {"rules", rules}, {"elements", elements}};
}

void OpenList(Harness& app) {
    // The three maps cover an ordinary case, one with no rules, and one with a very long name and
    // all of the rules used here. They are stored before the scene loads.
    app.venue.records.maps = {
        StoredMap("m1", "东区丛林", {1, 2, 4}), StoredMap("m2", "未命名的地图", {}),
        StoredMap("m3", "周末亲子场与企业团建共用的北区废弃工厂及周边树林全域大地图第二版", {1, 2, 3, 4})};
    GameDataManager::Instance().AfterLogin({{"group", venue::kGroupId}});
    app.Await(GameSceneManager::Instance().LoadScene(SceneNames::map, SceneType::Map));
    app.Settle();
}

void OpenEditor(Harness& app) {
    OpenList(app);
    app.Click("Right/EditBtn");
    // The click only begins the change of scene. Without this wait, a following click could look
    // for its control in the old one.
    app.WaitUntil([&] { return app.Scene() == SceneNames::mapedit; });
}

auto InEditor(const char* control) {
    return [control](Harness& app) {
        OpenEditor(app);
        app.Click(control);
    };
}

const Gallery maps = {
    {"map-staff-login",
     [](Harness& app) {
         app.SignIn();
         app.Click("mapBtn");
     }},
    {"map-match",
     [](Harness& app) {
         app.venue.game.options.lively = true;
         app.StartMatch(GAME_TYPE::ZhanDian);
         app.PlacePlayer({8, 3});
     }},
    {"map-list", OpenList},
    {"map-editor",
     [](Harness& app) {
         app.EnterRoom(GAME_TYPE::TuanDui);  // for its picture
         OpenEditor(app);
     }},
    {"map-editor-plain", OpenEditor},
    {"map-editor-element", InEditor("MapEditMenu/Content/startPoint")},
    {"map-editor-properties", InEditor("OptionBtn")},
};

}  // namespace
}  // namespace skirmish
