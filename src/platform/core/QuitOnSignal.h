#pragma once

namespace skirmish {

/// Makes SIGTERM and SIGINT end the event loop, so that the program shuts down in its usual order.
void QuitOnSignal();

}  // namespace skirmish
