/*
 * Flies a plane from its spawn position to the target in its record, then adds the cargo records
 * to the map. SetInfo turns the icon along the course and starts the wait; Fly, then Drop, follow
 * as callbacks of the one timer, so each stage begins when the one before it ends.
 */
#include "battle/items/kinds/AirPlane.h"

#include <numbers>

#include "battle/items/ItemDetect.h"
#include "framework/Utils.h"
#include "map/GameMapManager.h"

namespace skirmish {

namespace {

constexpr float kWaitSeconds = 3;
constexpr float kFlightSeconds = 5;
constexpr float kNoticeDelay = 1;

}  // namespace

void AirPlaneGameItemInfo::SetData(const Json& record) {
    ReadIdentity(record);
    const Json& target = record.at("target");
    targetPos = ReadPosition(target.at("pos"));
    targetId = Utils::GetJsonString(target, "id");
    cargoData = record.at("cargo");
}

void AirPlaneMapItem::SetViewDetect() { AddDetect<MarkerViewDetect>(this, /*moves=*/true); }

void AirPlaneMapItem::SetInfo(std::shared_ptr<GameItemBaseInfo> record) {
    AirDropMapItem::SetInfo(std::move(record));
    const Vec2 course = InfoAs<AirPlaneGameItemInfo>().targetPos - info->position;
    // atan2 yields radians from the x axis, while the rotation is in degrees: a course of (0, 5)
    // becomes 90.
    icon.SetRotation(std::atan2(course.y, course.x) * 180 / std::numbers::pi_v<float>);
    flight.Once(kWaitSeconds, [this] { Fly(); });
}

void AirPlaneMapItem::Fly() {
    const Vec2 from = Object().Position();
    const Vec2 to = InfoAs<AirPlaneGameItemInfo>().targetPos;
    flight.Tween(kFlightSeconds, [=, this](float t) { Object().SetPosition(Lerp(from, to, t)); }, [this] { Drop(); });
}

void AirPlaneMapItem::Drop() {
    Finish();
    const auto& plane = InfoAs<AirPlaneGameItemInfo>();
    auto& maps = GameMapManager::Instance();
    for (const Json& record : plane.cargoData) maps.AddGameMapItem(record, GameMap::kAnnouncedSpawn);
    // A dynamic_cast of null gives null, so a landing point that is not found, or is of another
    // type, is skipped.
    if (auto* point = dynamic_cast<AirDropMapItem*>(maps.GetAirDropItem(plane.targetId))) point->Finish();
    After(kNoticeDelay, [] { Utils::SendTopNotice("空投已到位"); });
}

}  // namespace skirmish
