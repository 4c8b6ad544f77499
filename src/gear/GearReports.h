#pragma once

#include "gear/codec/GearFrame.h"

namespace skirmish {

/// Logs one frame from the gear and fires its events in the group "Bluetooth". A frame that is too short for what its
/// code reads is dropped. False when the code is not that of a report.
bool PublishGearReport(GearFrame::View frame);

}  // namespace skirmish
