/*
 * Fills a rank title from one JSON record, including the score bounds that isRank tests with both
 * ends included.
 */
#include "battle/RankTitle.h"

#include "framework/Utils.h"

namespace skirmish {

void RankTitle::SetData(const Json& record) {
    level = Utils::GetJsonInt(record, "id");
    minvalue = Utils::GetJsonInt(record, "score");
    maxValue = Utils::GetJsonInt(record, "maxScore");
    title = Utils::GetJsonString(record, "title");
}

}  // namespace skirmish
