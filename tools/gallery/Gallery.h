#pragma once

#include <functional>
#include <map>
#include <string>

#include "support/Harness.h"

namespace skirmish {

/// Adds screens to the gallery. Each takes the app from its login scene to what it wants to show.
struct Gallery {
    using Screens = std::map<std::string, std::function<void(Harness&)>>;

    Gallery(std::initializer_list<Screens::value_type> screens) { All().insert(screens); }

    static Screens& All() {
        static Screens all;
        return all;
    }
};

}  // namespace skirmish
