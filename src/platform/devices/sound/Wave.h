#pragma once

#include <QByteArray>
#include <optional>

namespace skirmish {

/// The content of a WAV file of 16-bit PCM.
struct Wave {
    /// Nothing for any other file, and for one without samples.
    static std::optional<Wave> Parse(const QByteArray& file);

    int channels = 0;
    int sampleRate = 0;
    QByteArray samples;
};

}  // namespace skirmish
