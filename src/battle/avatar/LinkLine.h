#pragma once

#include "framework/BehaviorBase.h"

namespace skirmish {

/// One dotted line on the map.
class LinkLine : public BehaviorBase {
public:
    /// A new line of no length. Throws when the template does not load.
    static LinkLine& Create(const std::string& templatePath, std::string_view name);

    void Stretch(Vec2 from, Vec2 to) const;
};

}  // namespace skirmish
