#pragma once

#include "platform/core/Json.h"
#include "ui/game/RecordRow.h"

namespace skirmish {

/// One player's result: rank, name, kills, damage, and their product as the score.
class MemberResultCell : public RecordRow {
public:
    /// Throws, and changes nothing, when the record lacks a value.
    void SetData(const Json& record, int rank) const;

protected:
    virtual std::string NameOf(const Json& record) const;
};

/// The local player's own row. A battle record carries no name.
class PersonResultCell : public MemberResultCell {
    std::string NameOf(const Json&) const override;
};

}  // namespace skirmish
