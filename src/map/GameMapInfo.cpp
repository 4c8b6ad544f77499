/*
 * Fills a map description from a JSON record: the id is required, while absent names keep their
 * defaults and absent lists add nothing.
 */
#include "map/GameMapInfo.h"

#include "framework/Utils.h"

namespace skirmish {
namespace {

/// Empty when the key is absent; throws when it holds something else.
Json::array_t ArrayOf(const Json& row, const char* key) {
    const Json value = row.value(key, Json());
    return value.is_null() ? Json::array_t() : value.get<Json::array_t>();
}

}  // namespace

void GameMapInfo::SetData(const Json& row) { id = Utils::ToText(row.at("_id")); }

void GameMapInfo::SetStoredData(const Json& row) {
    SetData(row);
    name = Utils::ToText(row.value("name", Json(name)));
    mapGroundName = Utils::ToText(row.value("background", Json(mapGroundName)));
    // Both lists are appended to, so a second call on the same object would double its rules and
    // elements.
    for (const Json& rule : ArrayOf(row, "rules")) ruleTypes.push_back(Utils::ToInt(rule));
    for (const Json& element : ArrayOf(row, "elements")) elementInfos.emplace_back().Init(element);
}

}  // namespace skirmish
