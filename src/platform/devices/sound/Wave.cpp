/*
 * Walks the chunks of a RIFF file, takes the channel count and sample rate from the format chunk
 * and the raw samples from the data chunk, and skips the others.
 */
#include "platform/devices/sound/Wave.h"

#include <QtEndian>

namespace skirmish {

std::optional<Wave> Wave::Parse(const QByteArray& file) {
    constexpr qsizetype kFileHeader = 12;
    constexpr qsizetype kChunkHeader = 8;
    constexpr qsizetype kFormatSize = 16;
    constexpr int kPcm = 1;
    if (!file.startsWith("RIFF")) return std::nullopt;

    Wave wave;
    for (qsizetype at = kFileHeader; at + kChunkHeader <= file.size();) {
        const QByteArray id = file.mid(at, 4);
        // mid stops at the end of the file, so a truncated chunk gives a shorter body.
        const QByteArray body = file.mid(at + kChunkHeader, qFromLittleEndian<qint32>(file.constData() + at + 4));
        const auto word = [&](int offset) { return qFromLittleEndian<quint16>(body.constData() + offset); };
        if (id == "fmt " && body.size() >= kFormatSize && word(0) == kPcm && word(14) == 16) {
            wave.channels = word(2);
            wave.sampleRate = qFromLittleEndian<qint32>(body.constData() + 4);
        }
        if (id == "data") wave.samples = body;
        // Chunks are padded to an even length: a body of 5 bytes moves on by 8 + 5 + 1 = 14.
        at += kChunkHeader + body.size() + body.size() % 2;
    }
    // The channel count is still zero when no 16-bit PCM format was found.
    if (wave.channels == 0 || wave.samples.isEmpty()) return std::nullopt;
    return wave;
}

}  // namespace skirmish
