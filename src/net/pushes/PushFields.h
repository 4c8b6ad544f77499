#pragma once

#include "battle/PlayerManager.h"
#include "framework/Utils.h"

namespace skirmish {

/// An inner object or list of a push. A missing one is null: an empty list, whose keys read as logged defaults.
inline const Json& PartOf(const Json& push, const char* key) {
    static const Json none;
    return push.contains(key) ? push.at(key) : none;
}

/// For a record with {"group": {"index"}}.
inline bool IsOfLocalTeam(const Json& record) {
    return PlayerManager::Instance().IsLocalGroup(Utils::GetJsonInt(PartOf(record, "group"), "index"));
}

}  // namespace skirmish
