#pragma once

#include <QByteArray>
#include <memory>
#include <string>

namespace skirmish {

struct SoundClip {
    std::string name;
    QByteArray wave;  ///< a WAV file of 16-bit PCM; empty for silence
};

/// The loudspeaker. Numbered sources sound at the same time, each playing one clip.
class SoundOutput {
public:
    static std::unique_ptr<SoundOutput> CreateDefault();
    virtual ~SoundOutput() = default;

    /// Replaces what the source is playing. Without an output device nothing plays.
    virtual void Play(int source, const SoundClip& clip, bool loop) = 0;
};

}  // namespace skirmish
