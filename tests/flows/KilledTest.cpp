// The app's process is killed in the middle of storing something, and the next start finds what it left.

#include <sys/resource.h>

#include <QBuffer>
#include <QDir>
#include <csignal>
#include <filesystem>

#include "framework/resources/GameUtility.h"
#include "map/DownloadManager.h"
#include "platform/core/Text.h"
#include "support/AppTest.h"
#include "support/OfferedUpdate.h"
#include "venue/Grounds.h"

namespace skirmish {
namespace {

/// When the process dies: at a log line, or in the write that takes a file past a part of its size.
struct Moment {
    const char* name;
    // Where this is set it decides alone, and `partWritten` is not looked at.
    const char* logLine = nullptr;
    double partWritten = 0;
};

class Killed : public EngineTest, public testing::WithParamInterface<Moment> {
protected:
    /// Runs `doomed` in a process of its own, which must die in it, and starts again on that one's data folder.
    void StartAfter(const std::function<void()>& doomed) {
        const QTemporaryDir remains;
        const auto usual = QDir::tempPath().toUtf8();
        // Set before the child starts, which inherits it and so makes its data folder inside
        // `remains`.
        qputenv("TMPDIR", remains.path().toUtf8());
        // In this style the child is a new run of the test program that repeats the test up to the
        // statement below, fixture included, instead of a fork in the middle of a running app.
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        // A `doomed` that returns without being killed fails here.
        EXPECT_EXIT(doomed(), testing::KilledBySignal(SIGKILL), "");
        qputenv("TMPDIR", usual);

        // SIGKILL lets no destructor run, so the child's folder is still there. It is copied
        // before Restart(), so that the app starts on it.
        for (const auto& folder : QDir(remains.path()).entryInfoList({"skirmish-*"}, QDir::Dirs))
            std::filesystem::copy(folder.filesystemFilePath(), DataDir(), std::filesystem::copy_options::recursive);
        Restart();
        Launch();
    }

    // To be called inside the doomed process, right before the step that is to be cut off: neither
    // the sink nor the limit is taken back.
    static void DieAtTheMoment(qsizetype fileSize) {
        if (const char* line = GetParam().logLine) {
            return EngineLog::SetSink([line](LogLevel, const std::string& text) {
                if (text.find(line) != std::string::npos) std::raise(SIGKILL);
            });
        }
        // Writing past the limit raises SIGXFSZ, which is turned into the signal that StartAfter()
        // expects.
        std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
        // For a file of 1000 bytes and a part of 0.5 the limit is 500. It holds for each file the
        // process writes, so smaller ones are still stored whole.
        const auto bytes = static_cast<rlim_t>(GetParam().partWritten * static_cast<double>(fileSize));
        const rlimit limit{bytes, bytes};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
};

std::string NameOf(const testing::TestParamInfo<Moment>& moment) { return moment.param.name; }

class KilledInADownload : public Killed {
protected:
    static constexpr auto kType = GAME_TYPE::TuanDui;

    /// Versions differ from their first bytes on, so that no mixture of two equals either.
    QByteArray Offer(int version) {
        QImage picture = QImage::fromData(venue::Grounds::Picture());
        picture.setText("version", QString(version, u'v'));
        QBuffer file;
        picture.save(&file, "PNG");
        venue.web.Serve(venue::WebService::kPicturePath, file.data());
        // The stamp changes with the version, which tells the app that the picture is a new one.
        const Json resource = {{"_id", "res1"}, {"map", "grounds.png"}, {"updateAt", std::to_string(version)}};
        venue.web.Override("mapResource/query", venue::WebService::Success(resource));
        return file.data();
    }

    /// With version 1 in the cache, the process dies over version 2.
    void ExpectTheWholePictureAfterwards(int version) {
        StartAfter([this] {
            Launch();
            Offer(1);
            EnterRoom(kType);
            // Leaves the room, so that entering it again asks for the picture a second time.
            Click("MenuPanel/Back");
            DieAtTheMoment(Offer(2).size());
            EnterRoom(kType);
        });
        ASSERT_TRUE(Cached());
        // The offers above were made in the child, so this process has to make its own.
        const QByteArray offered = Offer(version);
        EnterRoom(kType);
        EXPECT_TRUE(Cached() == offered);
        // A single file means that no unfinished part is left beside the picture.
        EXPECT_THAT(QDir(ToQt(DownloadManager::getFileSaveDir())).entryList(QDir::Files), testing::SizeIs(1));
    }

    static std::optional<QByteArray> Cached() {
        return GameUtility::SafeReadAllBytes(DownloadManager::getFileSavePath("grounds.png"));
    }
};

TEST_P(KilledInADownload, TheSamePictureIsCompleted) { ExpectTheWholePictureAfterwards(2); }
TEST_P(KilledInADownload, ANewerPictureIsNotMixedWithIt) { ExpectTheWholePictureAfterwards(3); }

INSTANTIATE_TEST_SUITE_P(Moments, KilledInADownload,
                         testing::Values(Moment{"HalfWay", nullptr, 0.5}, Moment{"BeforeItsStamp", "下载完毕"}),
                         NameOf);

class KilledInAnUpdate : public Killed {
protected:
    void Update() {
        const auto check = OfferedUpdate::Start();
        WaitUntil([&] {
            // Tips are answered inside the wait, since the update may stop at one until it is.
            if (!TipText().empty()) AnswerTip();
            return check.IsDone();
        });
    }

    static std::optional<QByteArray> Stored(const std::string& name) {
        return GameUtility::SafeReadAllBytes(AssetBundleUtility::GetPersistentDataPath(name));
    }
};

TEST_P(KilledInAnUpdate, TheAppStartsAndTheNextUpdateFinishes) {
    StartAfter([this] {
        Launch();
        const OfferedUpdate update(*this);
        // Measured by the largest bundle, so at least one crosses the limit. With bundles of 100
        // and 400 bytes and a part of 0.5, the limit is 200: the first is stored whole, the second
        // is cut off.
        DieAtTheMoment(std::ranges::max(update.bundles | std::views::values, {}, &QByteArray::size).size());
        Update();
    });
    EXPECT_EQ(Scene(), "login");
    // The old number has to survive the kill, or the next start would take the update for
    // finished.
    EXPECT_EQ(Stored("res_version.bytes"), "1.0.0");

    const OfferedUpdate update(*this);
    // A bundle may be missing at this point, which value_or() lets pass, but one that is there
    // must be whole. After Update() a missing one fails too.
    for (const auto& [name, bytes] : update.bundles) EXPECT_TRUE(Stored(name).value_or(bytes) == bytes) << name;
    Update();
    for (const auto& [name, bytes] : update.bundles) EXPECT_TRUE(Stored(name) == bytes) << name;
    EXPECT_EQ(Stored("res_version.bytes"), "1.0.1");
}

INSTANTIATE_TEST_SUITE_P(Moments, KilledInAnUpdate,
                         testing::Values(Moment{"InABundle", nullptr, 0.5},
                                         Moment{"BetweenBundles", "Finish downloading file"},
                                         Moment{"BeforeTheManifest", " Update use "}),
                         NameOf);

}  // namespace
}  // namespace skirmish
