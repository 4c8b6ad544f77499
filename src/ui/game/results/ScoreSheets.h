#pragma once

#include "ui/game/results/ResultSheet.h"

namespace skirmish {

/// One value for each team: red on the right, blue on the left.
class ScoreSheet : public ResultSheet {
public:
    /// Takes an object with a key for each team. Throws, and changes nothing, when it cannot be read.
    void AddResults(const Json& data) const;

private:
    virtual bool IsRed(const std::string& key) const = 0;
};

/// The score of a game, by team index.
class GroupResult : public ScoreSheet {
    bool IsRed(const std::string& key) const override;
};

/// The score after a round.
class RoundResult : public ScoreSheet {
    bool IsRed(const std::string& key) const override { return key == "group1"; }
};

}  // namespace skirmish
