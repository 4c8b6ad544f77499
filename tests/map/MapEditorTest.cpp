/*
 * Drives the map list and the map editor through their screens and checks the requests that reach
 * the venue's web service. The steps have a fixed order: SetUp signs the player in, OpenList
 * passes the staff login, a button of the list opens the editor, and Leave closes it with an
 * answer that saves or discards. Maps placed in venue.records.maps before the list opens supply
 * its rows, and overridden replies play the failures.
 */
#include "map/GameMapManager.h"
#include "platform/scene/Camera.h"
#include "support/AppTest.h"

namespace skirmish {
namespace {

using venue::WebService;

// Compared as text, so the order of the keys matters too. A new map has an empty id.
constexpr auto kNewMap = R"({"background":"ground.png","elements":[{"type":2,"pos":{"x":0,"y":0,"z":0},)"
                         R"("rot":{"x":0,"y":0,"z":0,"w":1},"scale":{"x":1,"y":1,"z":1},"range":50}],)"
                         R"("rules":[1,3,4],"name":"A","id":"","group":"g1"})";

// Holds what a careless round trip would lose: a turned and unevenly scaled element, fractions,
// and rules out of numeric order. The venue keeps the id under "_id", while the editor sends it as
// "id".
constexpr auto kStoredMap = R"({"background":"park.png","elements":[{"type":1,"pos":{"x":12.35,"y":-0.1,"z":2},)"
                            R"("rot":{"x":0,"y":0,"z":0.6,"w":0.8},"scale":{"x":2,"y":1.5,"z":1}}],)"
                            R"("rules":[4,1],"name":"B","_id":"m1","group":"g1"})";

class MapEditorTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        SignIn();
    }

    void SignInAsStaff(const std::string& password) {
        Type("StaffLoginPanel/Name", venue::kStaffName);
        Type("StaffLoginPanel/Password", password);
        Click("StaffLoginPanel/LoginBtn");
    }

    // ASSERT_EQ leaves just this helper when it fails; the calling test goes on.
    void OpenList() {
        Click("mapBtn");
        SignInAsStaff(venue::kPassword);
        ASSERT_EQ(Scene(), "map");
    }

    // Picks a kind from the menu, then confirms it, which puts the element at the map's origin.
    void Add(const std::string& kind) {
        Click("MapEditMenu/Content/" + kind);
        Click("Center/Select");
    }

    // "确定" saves the map and "取消" discards the changes.
    void Leave(std::string_view answer) {
        Click("MapEditTopMenu/ExitBtn");
        AnswerTip(answer);
    }

    // The 0.6 s hold before the move is long enough to count as a long press, so an element under
    // the finger would be carried along.
    void Drag(QPoint from, QPoint to) {
        TouchDown(from);
        Advance(0.6);
        TouchMove(to);
        TouchUp();
    }

    // Counts rows by their edit buttons, one to a row.
    std::size_t RowCount() const { return FindAllShown("Right/EditBtn").size(); }
};

TEST_F(MapEditorTest, TheListAsksForAStaffAccountOnce) {
    Click("mapBtn");
    SignInAsStaff("wrong");
    EXPECT_THAT(TipText(), testing::StartsWith("失败:"));
    AnswerTip();
    SignInAsStaff(venue::kPassword);
    EXPECT_EQ(Scene(), "map");

    Click("TopMenu/BackBtn");
    Click("mapBtn");
    EXPECT_EQ(Scene(), "map");
    // One request for the wrong password and one for the right one; coming back to the list sends
    // none.
    EXPECT_EQ(venue.web.Received("groupUser/login").size(), 2U);
}

TEST_F(MapEditorTest, AMapIsMadeSavedAndSavedAgainUnchanged) {
    OpenList();
    Click("TopMenu/CreateBtn");
    Add("startPoint");
    Click("OptionBtn");
    // Rules toggle: 2 is switched on and off again, which leaves 1, 3 and 4, sent in ascending
    // order whatever the order of the clicks.
    for (const std::string rule : {"4", "2", "1", "3", "2"}) Click("RuleCell/Types/" + rule);
    Type("TitleCell/Value", "A");
    Click("DownMenu/YesBtn");
    Leave("确定");
    EXPECT_EQ(JsonText(venue.web.Received("map/create").at(0)), kNewMap);
    EXPECT_FALSE(TryFind("MapRoot"));
    EXPECT_EQ(TextOf("Left/Name/Value"), "A");
    EXPECT_EQ(TextOf("Left/Rules/Value"), "荒野竞技;埋包竞技;占点竞技;");

    Click("Right/EditBtn");
    EXPECT_EQ(TextOf("TitleCell/Value"), "A");
    EXPECT_TRUE(Toggle(Find("Types/3")).IsOn());
    EXPECT_FALSE(Toggle(Find("Types/2")).IsOn());
    Leave("确定");
    Json expected = Json::parse(kNewMap);
    // The id given by the venue is the sole difference between creating the map and saving it
    // again unchanged.
    expected["id"] = venue.records.maps.at(0).at("_id");
    EXPECT_EQ(venue.web.Received("map/update").at(0), expected);
}

TEST_F(MapEditorTest, AStoredMapKeepsAllItHoldsAndOneThatCannotBeReadIsLeftOut) {
    const Json stored = Json::parse(kStoredMap);
    // The first map has an element of type 9 without a position, which cannot be read. It must
    // cost its own row and not the whole list.
    venue.records.maps = {{{"_id", "m0"}, {"group", "g1"}, {"elements", {{{"type", 9}}}}}, stored};
    OpenList();
    ASSERT_EQ(RowCount(), 1U);
    // The list names the rules in their stored order, 4 before 1.
    EXPECT_EQ(TextOf("Left/Rules/Value"), "占点竞技;荒野竞技;");

    Click("Right/EditBtn");
    Add("spawnPoint");
    Leave("取消");
    EXPECT_TRUE(venue.web.Received("map/update").empty());

    // Opens the map afresh: the spawn point dropped by the cancelled edit must not turn up in what
    // is saved now.
    Click("Right/EditBtn");
    Leave("确定");
    const Json sent = venue.web.Received("map/update").at(0);
    for (const char* key : {"background", "elements", "name"}) EXPECT_EQ(sent.at(key), stored.at(key));
}

TEST_F(MapEditorTest, ALongPressCarriesTheTopElementAndElsewherePansTheMap) {
    OpenList();
    Click("TopMenu/CreateBtn");
    Add("tile");
    Add("spawnPoint");
    const SceneObject top = Find("elem_spawn_point");
    // The grip is 10 pixels off the element's centre, so an element that snapped to the finger
    // would end up at the wrong place.
    const QPoint grip = PointOf(top) + QPoint(10, 10);

    TouchDown(grip);
    Advance(0.6);
    EXPECT_FLOAT_EQ(top.Item()->scale(), 1.1F);
    // 72 / 3.6 = 20 metres to the right, and 36 pixels up the screen are 10 metres in positive y.
    TouchMove(grip + QPoint(72, -36));  // 3.6 pixels to the metre
    TouchUp();
    EXPECT_EQ(top.Item()->scale(), 1);
    EXPECT_EQ(WorldView::Instance().Centre(), Vec2{});

    // No element lies here, so the same gesture pans: the map follows the finger 36 pixels right,
    // which takes the centre 10 metres left.
    Drag({200, 300}, {236, 300});
    EXPECT_NEAR(WorldView::Instance().Centre().x, -10, 1e-3);

    Leave("确定");
    const Json elements = venue.web.Received("map/create").at(0).at("elements");
    // Both elements started at the same point; the tile below must not have moved with the one on
    // top.
    EXPECT_EQ(elements.at(0).at("pos").at("x"), 0);
    EXPECT_FALSE(elements.at(0).contains("range"));
    EXPECT_NEAR(elements.at(1).at("pos").at("x").get<double>(), 20, 1e-3);
    EXPECT_NEAR(elements.at(1).at("pos").at("y").get<double>(), 10, 1e-3);
}

TEST_F(MapEditorTest, AFailedSaveKeepsTheMapInTheEditor) {
    OpenList();
    Click("TopMenu/CreateBtn");
    Add("tile");
    // A null reply stands for no answer and yields the network message; a refusal adds the venue's
    // own text.
    const std::pair<Json, std::string> cases[] = {{nullptr, "创建地图失败,网络错误"},
                                                  {WebService::Failure(2, "重名"), "创建地图失败:重名"}};
    for (const auto& [reply, tip] : cases) {
        venue.web.Override("map/create", reply);
        Leave("确定");
        EXPECT_EQ(TipText(), tip);
        AnswerTip();
        EXPECT_EQ(Scene(), "mapedit");
    }
    venue.web.Restore("map/create");
    Leave("确定");
    // One element, so the two failed saves neither lost nor doubled it.
    EXPECT_EQ(venue.records.maps.at(0).at("elements").size(), 1U);
}

TEST_F(MapEditorTest, ARowGoesOnlyWhenItsMapIsDeleted) {
    venue.records.maps.push_back(Json::parse(kStoredMap));
    OpenList();
    Click("Right/DeleteBtn");
    AnswerTip("取消");
    EXPECT_TRUE(venue.web.Received("map/delete").empty());

    const std::pair<Json, std::string> cases[] = {{nullptr, "网络错误"},
                                                  {WebService::Failure(2, "使用中"), "失败:使用中"}};
    for (const auto& [reply, tip] : cases) {
        venue.web.Override("map/delete", reply);
        Click("Right/DeleteBtn");
        AnswerTip("确认");
        EXPECT_EQ(TipText(), tip);
        AnswerTip();
        EXPECT_EQ(RowCount(), 1U);
    }
    // The venue's own handler is needed again, since it is what removes the record checked at the
    // end.
    venue.web.Restore("map/delete");
    Click("Right/DeleteBtn");
    AnswerTip("确认");
    EXPECT_EQ(RowCount(), 0U);
    EXPECT_TRUE(venue.records.maps.empty());
}

}  // namespace
}  // namespace skirmish
