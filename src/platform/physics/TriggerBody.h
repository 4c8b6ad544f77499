#pragma once

#include <cstdint>

#include "platform/scene/Component.h"

namespace skirmish {

/// A set of bits whose meaning is the game's. A volume notices the bodies that share a bit with it.
using TriggerLayers = std::uint32_t;

/// The circle around a moving map object by which trigger volumes notice it. It counts while its object is shown.
class TriggerBody : public Component {
public:
    TriggerBody(float radius, TriggerLayers layers) : radius(radius), layers(layers) {}

    const float radius;
    TriggerLayers layers;

private:
    void OnShow() override;
    void OnHide() override;
};

}  // namespace skirmish
