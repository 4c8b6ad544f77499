/*
 * Plays audio names through AudioManager and reads back what reached the recorded sound device:
 * the names played and the clip each source holds. Sounds land in the first source and music in
 * the second, so a test can read the last effect from sources[0].
 */
#include "framework/audio/AudioManager.h"
#include "platform/devices/sound/Wave.h"
#include "support/AppTest.h"

namespace skirmish {
namespace {

using testing::ElementsAre;

class AudioTest : public AppTest {
protected:
    AudioManager& audio = AudioManager::Instance();
};

TEST_F(AudioTest, EveryNameHasAClipThatPlays) {
    for (int number = 1; number <= static_cast<int>(AudioNames::num10); ++number) {
        const auto name = static_cast<AudioNames>(number);
        // The enum range has values without text, and these must not count towards the 49 plays
        // expected below.
        if (AudioNameText(name).empty()) continue;
        audio.PlaySound(name);
        const auto wave = Wave::Parse(sound->sources[0].clip.wave);
        ASSERT_TRUE(wave) << AudioNameText(name);
        // A count must be over before the next one cuts it off.
        const int seconds = name >= AudioNames::num1 ? 1 : 3;
        EXPECT_LT(wave->samples.size(), seconds * wave->sampleRate * 2) << AudioNameText(name);
    }
    EXPECT_EQ(sound->played.size(), 49U);
    EXPECT_EQ(AudioNameText(AudioNames::beshot1), "beshot1");
    EXPECT_FALSE(Wave::Parse(sound->sources[0].clip.wave.left(30)));
}

TEST_F(AudioTest, OnlyMusicPlaysAfterTheEnd) {
    audio.PlaySound(AudioNames::kill);
    // The hook is static, so it must be cleared again or later tests would find the game ended.
    AudioManager::hasGameEnded = [] { return true; };
    audio.PlaySound(AudioNames::reload);
    audio.PlayMusic(AudioNames::game_over, true);
    AudioManager::hasGameEnded = nullptr;

    EXPECT_THAT(sound->played, ElementsAre("kill", "game_over"));
    EXPECT_EQ(sound->sources[0].clip.name, "kill");
    EXPECT_TRUE(sound->sources[1].loop);
}

TEST_F(AudioTest, AnIntervalCountsFromTheLastPlay) {
    std::vector<std::size_t> plays;
    // The clock reads 0, 3, 5 and 8. The call at 3 is refused, the one at 5 plays as exactly 5
    // seconds have passed, and 8 is only 3 after that play.
    for (const double wait : {0, 3, 2, 3}) {
        Advance(wait);
        audio.PlaySoundInterval(AudioNames::kill, 5);
        plays.push_back(sound->played.size());
    }
    EXPECT_THAT(plays, ElementsAre(1, 1, 2, 2));
}

TEST_F(AudioTest, TheFirstEntryOfANameWinsAndAnUnlistedNameIsLogged) {
    audio.PlaySound(AudioNames::None);
    EXPECT_TRUE(log.Has("尝试播放未知的音频 None"));

    // Had the second entry won, the clip would hold the bytes of kill.wav instead of nothing.
    audio.StartGame({{{AudioNames::None, "Audio/missing.wav"}, {AudioNames::None, "Audio/kill.wav"}}});
    EXPECT_TRUE(log.Has("重复的音频 name: None,path:Audio/kill.wav"));
    audio.PlaySound(AudioNames::None);
    EXPECT_TRUE(sound->sources.at(0).clip.wave.isEmpty());
}

}  // namespace
}  // namespace skirmish
