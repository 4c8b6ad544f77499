/*
 * Reads and writes the record of one map element, and looks up what depends on its kind. Init and
 * Export use the same keys, and both handle a range only for the kinds that have one.
 */
#include "map/elements/MapElementInfo.h"

#include <span>

#include "framework/Utils.h"
#include "platform/core/JsonNumber.h"

namespace skirmish {
namespace {

struct Kind {
    MapElementType type;
    const char* filePath;
    const char* objectName;
    bool hasRange;
};

// A type without a row here makes FilePath, ObjectName and HasRange throw, and through HasRange
// also Init and Export.
constexpr Kind kKinds[] = {
    {MapElementType::Tile, "Map/Element/MapElementTile.prefab", "elem_tile", false},
    {MapElementType::StartPoint, "Map/Element/MapElementStartPoint.prefab", "elem_start_point", true},
    {MapElementType::SpawnPoint, "Map/Element/MapElementSpawnPoint.prefab", "elem_spawn_point", true},
};

constexpr const char* kAxes[] = {"x", "y", "z", "w"};

const Kind& KindOf(MapElementType type) {
    const auto* kind = std::ranges::find(kKinds, type, &Kind::type);
    if (kind == std::end(kKinds))
        throw std::runtime_error(fmt::format("unknown map element type {}", static_cast<int>(type)));
    return *kind;
}

void ReadAxes(const Json& object, std::span<float> values) {
    // The size of the span decides the axes: four values read x, y, z and w, three stop at z. A
    // missing axis throws.
    for (std::size_t i = 0; i < values.size(); ++i) values[i] = Utils::ToFloat(object.at(kAxes[i]));
}

Json WriteAxes(std::span<const float> values) {
    Json object;
    for (std::size_t i = 0; i < values.size(); ++i) object[kAxes[i]] = JsonNumber(values[i]);
    return object;
}

}  // namespace

void MapElementInfo::Init(const Json& data) {
    type = static_cast<MapElementType>(Utils::ToInt(data.at("type")));
    ReadAxes(data.at("pos"), position);
    ReadAxes(data.at("rot"), rotation);
    ReadAxes(data.at("scale"), scale);
    if (HasRange()) range = Utils::ToInt(data.at("range"));
}

Json MapElementInfo::Export() const {
    Json record = {
        {"type", type}, {"pos", WriteAxes(position)}, {"rot", WriteAxes(rotation)}, {"scale", WriteAxes(scale)}};
    // A tile's range is left out even when one was set, as CreateDefaultElementInfo does with 50.
    if (HasRange()) record["range"] = range;
    return record;
}

std::string MapElementInfo::FilePath() const { return KindOf(type).filePath; }
std::string MapElementInfo::ObjectName() const { return KindOf(type).objectName; }
bool MapElementInfo::HasRange() const { return KindOf(type).hasRange; }

}  // namespace skirmish
