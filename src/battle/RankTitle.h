#pragma once

#include <string>

#include "platform/core/Json.h"

namespace skirmish {

/// One level of the web service's table, and the scores that earn it.
struct RankTitle {
    int minvalue = 0;
    int maxValue = 0;
    std::string title;
    int level = 0;

    void SetData(const Json& record);
    bool isRank(int score) const { return minvalue <= score && score <= maxValue; }
};

}  // namespace skirmish
