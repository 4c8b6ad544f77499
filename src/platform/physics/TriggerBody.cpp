/*
 * Enters the body in TriggerWorld while it is shown and takes it out when hidden.
 */
#include "platform/physics/TriggerBody.h"

#include "platform/physics/TriggerWorld.h"

namespace skirmish {

void TriggerBody::OnShow() { TriggerWorld::Instance().AddBody(*this); }
void TriggerBody::OnHide() { TriggerWorld::Instance().RemoveBody(*this); }

}  // namespace skirmish
