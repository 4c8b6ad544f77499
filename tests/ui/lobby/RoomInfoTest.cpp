/*
 * Checks how a room record becomes a RoomInfo: which fields depend on the game type, which have
 * defaults, and which records are refused. Each test patches a good record and passes it to Init.
 */
#include "support/LogCapture.h"
#include "ui/lobby/room/RoomInfo.h"
#include "venue/Records.h"

namespace skirmish {
namespace {

class RoomInfoTest : public testing::Test {
protected:
    /// A good record of that type with a JSON merge patch applied, in which null removes a key.
    Json Record(GAME_TYPE type, const char* patch = "{}") {
        Json record = records.Room(type);
        record.merge_patch(Json::parse(patch));
        return record;
    }

    LogCapture log;
    venue::Records records;
    RoomInfo room;
};

TEST_F(RoomInfoTest, TeamsAndSignalAreReadOnlyForTheSurvivalGame) {
    // Both records say 4 teams, but only the survival room takes it. The other type keeps 2 and a
    // signal of 100, whatever its record says.
    room.Init(Record(GAME_TYPE::HuangYe, R"({"groupNum": 4, "gameConfig": {"signal": null}})"));
    EXPECT_EQ(room.groupNum, 4);
    EXPECT_EQ(room.gameConfig_signal, 0);
    room.Init(Record(GAME_TYPE::MaiBao, R"({"groupNum": 4, "gameConfig": {"signal": 50}})"));
    EXPECT_EQ(room.groupNum, 2);
    EXPECT_EQ(room.gameConfig_signal, 100);
}

TEST_F(RoomInfoTest, UnitsAndDefaults) {
    room.Init(Record(GAME_TYPE::TuanDui, R"({"index": 12, "duration": 30, "longitude": 116.3974123,
        "gameConfig": {"gameTime": null, "circle": null}, "mapConfig": [{"groupId": "g"}]})"));
    EXPECT_EQ(room.index, "12");
    EXPECT_EQ(room.longitude, "116.3974123");
    EXPECT_EQ(room.durationSecond, 30);
    // The record counts in minutes: 30 * 60 = 1800. `durationSecond` holds the unconverted 30, and
    // GetDuration gives 1200 when `gameTime` is missing.
    EXPECT_EQ(room.duration, 1800);
    EXPECT_EQ(room.GetDuration(), 1200);
    EXPECT_TRUE(room.circleData.is_null());
    EXPECT_EQ(room.groupId, "g");
    EXPECT_EQ(room.areaId, "");
}

TEST_F(RoomInfoTest, ARefusedRecordChangesNothing) {
    room.Init(Record(GAME_TYPE::TuanDui));
    // 2000000000 minutes are 120000000000 seconds, too many for a 32-bit int.
    for (const char* patch : {R"({"latitude": null})", R"({"groupNum": null})", R"({"duration": 2000000000})",
                              R"({"gameConfig": 3})", R"({"gameConfig": {"circle": []}})", R"({"mapConfig": []})",
                              R"({"mapConfig": {}})", R"({"mapConfig": ["a"]})"}) {
        // The survival type is needed here, since a missing `groupNum` matters to no other.
        EXPECT_THROW(room.Init(Record(GAME_TYPE::HuangYe, patch)), std::exception) << patch;
        EXPECT_EQ(room.id, "r2") << patch;
    }
}

}  // namespace
}  // namespace skirmish
