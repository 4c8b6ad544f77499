#pragma once

#include "framework/MonoSingleton.h"

namespace skirmish {

struct Gesture;

/// The on-screen gun: once loaded, a tap on the map fires from the local avatar toward that point.
/// No screen of the game loads it.
class GunManager : public MonoSingleton<GunManager> {
public:
    void LoadAssets();
    void UnloadAssets();

    void Fire(Vec2 start, Vec2 dir) const;

private:
    void OnTap(const Gesture& gesture) const;
};

}  // namespace skirmish
