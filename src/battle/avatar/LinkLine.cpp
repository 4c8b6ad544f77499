/*
 * Loads a line template into the world and lays it between two points, using position, rotation
 * and length.
 */
#include "battle/avatar/LinkLine.h"

#include <QtMath>

#include "framework/Utils.h"
#include "platform/scene/Stage.h"

namespace skirmish {
namespace {
/// Above the map and below the avatars.
constexpr int kDrawOrder = 10;
}  // namespace

LinkLine& LinkLine::Create(const std::string& templatePath, std::string_view name) {
    const SceneObject object = Utils::LoadAsset(templatePath, Stage::Instance().World());
    object.SetName(name);
    object.SetOrder(kDrawOrder);
    return object.AddComponent<LinkLine>();
}

void LinkLine::Stretch(Vec2 from, Vec2 to) const {
    const Vec2 span = to - from;
    Object().SetPosition(from);
    Object().SetRotation(qRadiansToDegrees(std::atan2(span.y, span.x)));
    Object().Set("length", span.Length());
}

}  // namespace skirmish
