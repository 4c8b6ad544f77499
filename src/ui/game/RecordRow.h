#pragma once

#include <array>

#include "framework/BehaviorBase.h"

namespace skirmish {

/// A row of five columns, in the result sheets and the team list.
class RecordRow : public BehaviorBase {
protected:
    void Write(const std::array<std::string, 5>& columns) const {
        for (std::size_t i = 0; i < columns.size(); ++i) Find<Label>("td" + std::to_string(i + 1)).SetText(columns[i]);
    }
};

}  // namespace skirmish
