#include <QAudioSink>
#include <QMediaDevices>
#include <map>

#include "platform/core/EngineLog.h"
#include "platform/devices/sound/SoundOutput.h"
#include "platform/devices/sound/Wave.h"

namespace skirmish {
namespace {

QAudioFormat FormatOf(const Wave& wave) {
    QAudioFormat format;
    format.setSampleFormat(QAudioFormat::Int16);
    format.setChannelCount(wave.channels);
    format.setSampleRate(wave.sampleRate);
    return format;
}

/// Samples that start again at their end when they loop.
class SampleStream : public QIODevice {
public:
    SampleStream(QByteArray samples, bool loop) : samples(std::move(samples)), loop(loop) {
        open(ReadOnly | Unbuffered);
    }

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return loop ? samples.size() : samples.size() - next; }

private:
    qint64 readData(char* out, qint64 wanted) override {
        if (loop && next == samples.size()) next = 0;
        const qint64 count = std::min<qint64>(wanted, samples.size() - next);
        std::copy_n(samples.constData() + next, count, out);
        next += count;
        return count;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

    QByteArray samples;
    qint64 next = 0;
    bool loop;
};

/// One clip on its way to the device. Raw samples need no decoder, so the sound starts at once.
class Playback {
public:
    Playback(const QAudioDevice& device, const Wave& wave, bool loop)
        : stream(wave.samples, loop), sink(device, FormatOf(wave)) {
        sink.start(&stream);
    }
    // Stopping alone would wait for the buffered samples to play out.
    ~Playback() { sink.reset(); }
    Q_DISABLE_COPY_MOVE(Playback)

private:
    SampleStream stream;
    QAudioSink sink;
};

class QtSoundOutput : public SoundOutput {
public:
    void Play(int source, const SoundClip& clip, bool loop) override {
        playing.erase(source);
        if (clip.wave.isEmpty()) return;
        const auto wave = Wave::Parse(clip.wave);
        if (!wave) return EngineLog::Write(LogLevel::Error, "not a 16-bit WAV file: " + clip.name);
        // Asked each time, because a headset may have come or gone.
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (!device.isNull()) playing.try_emplace(source, device, *wave, loop);
    }

private:
    std::map<int, Playback> playing;
};

}  // namespace

std::unique_ptr<SoundOutput> SoundOutput::CreateDefault() { return std::make_unique<QtSoundOutput>(); }

}  // namespace skirmish
