#pragma once

#include <map>
#include <vector>

#include "platform/devices/sound/SoundOutput.h"

namespace skirmish {

/// Remembers what was played.
class FakeSoundOutput : public SoundOutput {
public:
    struct Playing {
        SoundClip clip;
        bool loop = false;
    };

    void Play(int source, const SoundClip& clip, bool loop) override {
        played.push_back(clip.name);
        sources[source] = {clip, loop};
    }

    /// The names, such as "game_start", in the order of their plays.
    std::vector<std::string> played;
    /// The latest play of each source.
    std::map<int, Playing> sources;
};

}  // namespace skirmish
