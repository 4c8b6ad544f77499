#pragma once

#include <QtGlobal>

namespace skirmish {

/// SKIRMISH_THOROUGH=1 turns the short, sampled runs under faults into the whole ones.
inline bool IsThorough() { return qEnvironmentVariableIntValue("SKIRMISH_THOROUGH") != 0; }

/// SKIRMISH_SEED=N makes them take other chances and samples.
inline unsigned FaultSeed() { return qEnvironmentVariableIntValue("SKIRMISH_SEED"); }

}  // namespace skirmish
