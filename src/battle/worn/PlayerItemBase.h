#pragma once

#include "framework/BehaviorBase.h"
#include "platform/core/Json.h"

namespace skirmish {

/// A piece of gear that the local avatar wears, as a component of its object.
class PlayerItemBase : public BehaviorBase {
public:
    /// Takes the server's record and tells the display. Throws when a required key is missing.
    virtual void SetData(const Json& record);

    Json data;
    std::string id;
    int type = -1;
    std::string name;
};

}  // namespace skirmish
