#pragma once

#include "ui/game/results/ResultSheet.h"

namespace skirmish {

class PersonResultCell;

/// The local player's result alone.
class PersonResult : public ResultSheet {
public:
    /// Shows the player's record, ranked by its place among `records`. Without one the row stays as it is.
    void AddResults(const Json::array_t& records) const;

private:
    void OnCreate() override;

    PersonResultCell* curCell = nullptr;
};

}  // namespace skirmish
