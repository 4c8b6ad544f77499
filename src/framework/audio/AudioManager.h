#pragma once

#include <map>

#include "framework/MonoSingleton.h"
#include "framework/audio/Settings.h"

namespace skirmish {

class Asset;

/// Plays sounds by name on two sources, one for sounds and one for music. A play cuts off what its source is playing.
class AudioManager : public MonoSingleton<AudioManager> {
public:
    /// Loads every listed clip, and keeps it for the run.
    void StartGame(const Settings& settings);

    /// Silent once the game has ended.
    void PlaySound(AudioNames name, bool isLoop = false);
    void PlayMusic(AudioNames name, bool isLoop = false);
    /// Plays that sound at most once in `interval` seconds.
    void PlaySoundInterval(AudioNames name, float interval);

    /// Says whether the last game state was END. The start sequence provides it.
    static inline std::function<bool()> hasGameEnded;

private:
    void Play(int source, AudioNames name, bool isLoop);

    std::map<AudioNames, std::shared_ptr<Asset>> audioClips;
    std::map<AudioNames, double> playList;
};

}  // namespace skirmish
