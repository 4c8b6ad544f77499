/*
 * Loads the configured clips once, then plays them by name on a sound source or a music source.
 * All three public play methods end in Play, and only sounds ask whether the game has ended.
 */
#include "framework/audio/AudioManager.h"

#include "framework/Logger.h"
#include "framework/Utils.h"
#include "platform/core/Devices.h"
#include "platform/devices/sound/SoundOutput.h"
#include "platform/storage/Bundle.h"

namespace skirmish {
namespace {

constexpr int kSoundSource = 0;
constexpr int kMusicSource = 1;

}  // namespace

void AudioManager::StartGame(const Settings& settings) {
    for (const auto& [name, path] : settings.audios) {
        // The first path for a name wins; a duplicate is still loaded, then dropped.
        if (!audioClips.try_emplace(name, Utils::LoadRawAsset(path)).second) {
            Logger::LogError("重复的音频 name: {0},path:{1}", AudioNameText(name), path);
        }
    }
}

void AudioManager::PlaySound(AudioNames name, bool isLoop) {
    if (!hasGameEnded || !hasGameEnded()) Play(kSoundSource, name, isLoop);
}

void AudioManager::PlayMusic(AudioNames name, bool isLoop) { Play(kMusicSource, name, isLoop); }

void AudioManager::PlaySoundInterval(AudioNames name, float interval) {
    constexpr double kRounding = 1e-6;
    const double now = Clock::Instance().Now();
    const auto last = playList.find(name);
    // The tolerance absorbs float error: 0.1f is slightly more than 0.1, so an exact repeat could
    // otherwise be refused.
    if (last != playList.end() && now - last->second < interval - kRounding) return;
    PlaySound(name);
    playList[name] = now;
}

void AudioManager::Play(int source, AudioNames name, bool isLoop) {
    const auto clip = audioClips.find(name);
    if (clip == audioClips.end()) {
        Logger::LogError("尝试播放未知的音频 {0}", AudioNameText(name));
        return;
    }
    // A clip that failed to load is kept as null and plays as empty data.
    const QByteArray wave = clip->second ? clip->second->Bytes() : QByteArray();
    Devices::Get<SoundOutput>().Play(source, {std::string(AudioNameText(name)), wave}, isLoop);
}

}  // namespace skirmish
