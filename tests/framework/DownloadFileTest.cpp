/*
 * Downloads a known 10,000-byte file from a loopback server and checks the requests made, the
 * bytes delivered and the files left on disk. Start launches a download and Run also waits for its
 * end, while Serve answers on the same event loop from head, answer, hangsUp and partsHeld. A test
 * sets these fields before it starts a download to choose how the server behaves. Outcomes are
 * collected in result, errors and progress.
 */
#include <fmt/format.h>

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "framework/download/DownloadFile.h"
#include "support/LoopbackTest.h"

namespace skirmish {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

constexpr auto kSizeCheckFailed = "文件大小校验不通过";

std::string Reply(int status, const std::string& headers, const std::string& body) {
    // Each header passed in must bring its own line ending; the last line break here closes the
    // header block.
    return fmt::format("HTTP/1.1 {} X\r\nConnection: close\r\n{}\r\n{}", status, headers, body);
}

class DownloadFileTest : public LoopbackTest {
protected:
    DownloadFileTest() {
        // A period of 251 makes misplaced parts visible: the parts that begin at 3333 and 6666
        // start with the values 70 and 140, so swapping or shifting them changes the content.
        for (int i = 0; i < 10'000; ++i) content.push_back(static_cast<char>(i % 251));
        download.OnError = [this](const std::string& reason) { errors.push_back(reason); };
        QObject::connect(&server, &QTcpServer::newConnection, [this] {
            QTcpSocket* const peer = server.nextPendingConnection();
            QObject::connect(peer, &QTcpSocket::readyRead, [this, peer] { Serve(*peer); });
        });
    }

    void Serve(QTcpSocket& peer) {
        // A request can arrive in pieces. Peeking leaves the bytes in the socket until the blank
        // line that ends the headers is there.
        if (!peer.peek(peer.bytesAvailable()).endsWith("\r\n\r\n")) return;
        const QString request = peer.readAll();
        const auto range = QRegularExpression(R"(bytes=(\d+)-(\d+))").match(request);
        requests.push_back(request.startsWith("HEAD") ? "HEAD" : range.captured().toStdString());
        const auto reply = range.hasMatch() ? answer(range.captured(1).toInt(), range.captured(2).toInt()) : head;
        // Answers to the size query always close the connection; answers to parts do so only if
        // hangsUp is set.
        const bool hangUp = hangsUp || !range.hasMatch();
        // The reply is captured by value because a held write runs after this call has returned.
        const auto write = [&peer, reply, hangUp] {
            peer.write(reply.data(), std::ssize(reply));
            if (hangUp) peer.disconnectFromHost();
        };
        if (!range.hasMatch() || partsHeld == 0) return write();
        held.push_back(write);
        if (std::ssize(held) == partsHeld) {
            // The list is emptied before the writes run, so the held replies are sent once and a
            // later batch starts from nothing.
            for (const auto& release : std::exchange(held, {})) release();
        }
    }

    /// A partial reply that claims the range and carries `extra` bytes more than it.
    std::string Partial(int from, int to, int extra = 0) const {
        return Reply(206, fmt::format("Content-Range: bytes {}-{}/{}\r\n", from, to, content.size()),
                     (content + content).substr(from, to - from + 1 + extra));
    }

    void Start(int parts) {
        requests.clear();
        errors.clear();
        result.reset();
        download.DownloadToFile(
            parts, folder.filePath(name).toStdString(), [this](auto present, auto) { progress.push_back(present); },
            [this](const std::string& bytes) { result = bytes; });
    }

    void Run(int parts = 1) {
        Start(parts);
        // The wait ends on success and on failure alike, so the caller has to check errors or
        // result.
        WaitUntil([&] { return !download.IsDownloading(); });
    }

    void Store(const QString& fileName, const std::string& bytes) const {
        QFile file(folder.filePath(fileName));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes.data(), std::ssize(bytes));
    }

    std::string Stored(const QString& fileName) const {
        QFile file(folder.filePath(fileName));
        // The marker tells a file that cannot be opened from an empty one.
        return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : "(none)";
    }

    void ExpectComplete(int otherFiles = 0) const {
        EXPECT_THAT(errors, IsEmpty());
        EXPECT_TRUE(result == content);
        EXPECT_TRUE(Stored(name) == content);
        // Counting the files shows that the temporary parts are gone; otherFiles allows for those
        // the test put there itself.
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 1 + otherFiles);
    }

    std::string content;
    std::string head = Reply(200, "Content-Length: 10000\r\n", "");
    std::function<std::string(int, int)> answer = [this](int from, int to) { return Partial(from, to); };
    bool hangsUp = true;
    /// When set, no part is answered before this many have been asked for.
    int partsHeld = 0;
    // Replies that wait until partsHeld of them have gathered.
    std::vector<std::function<void()>> held;
    std::vector<std::string> requests;

    QTemporaryDir folder;
    QString name = "abc.png";
    // The port goes into the address here, so the server must be listening before this member is
    // built.
    DownloadFile download{fmt::format("http://127.0.0.1:{}/abc.png", server.serverPort())};
    std::vector<std::int64_t> progress;
    std::vector<std::string> errors;
    std::optional<std::string> result;
};

TEST_F(DownloadFileTest, FetchesOnlyWhatThePartLacks) {
    // A part of 4000 bytes resumes at 4000, and one that is already complete needs no further
    // request. The last part is one byte longer than the file, so it cannot be a beginning of it
    // and is fetched anew.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"", {"HEAD", "bytes=0-9999"}},
        {content.substr(0, 4000), {"HEAD", "bytes=4000-9999"}},
        {content.substr(0, 9999), {"HEAD", "bytes=9999-9999"}},
        {content, {"HEAD"}},
        {"x" + content, {"HEAD", "bytes=0-9999"}},
    };
    for (const auto& [part, expected] : cases) {
        Store("abc.png0.temp", part);
        Run();
        EXPECT_EQ(requests, expected);
        EXPECT_EQ(progress.back(), 10'000);
        ExpectComplete();
    }
}

TEST_F(DownloadFileTest, JoinsSeveralPartsAndDropsThoseOfAnotherSplit) {
    // The name holds wildcard characters. Taken as a pattern it would also match ab.png0.temp,
    // which belongs to another download and must survive.
    name = "a[b]*.png";
    for (const char* file : {"a[b]*.png0.temp", "a[b]*.png1.temp", "ab.png0.temp"}) Store(file, "stale");
    Run(3);
    // The ranges start at the beginning of each part, so the five stale bytes were not resumed
    // from. The last part takes the remainder, 3334 bytes instead of 3333.
    EXPECT_THAT(requests, UnorderedElementsAre("HEAD", "bytes=0-3332", "bytes=3333-6665", "bytes=6666-9999"));
    ExpectComplete(1);

    result.reset();
    download.DownloadToMemory(4, {}, [this](const std::string& bytes) { result = bytes; });
    WaitUntil([&] { return !download.IsDownloading(); });
    ExpectComplete(1);
}

TEST_F(DownloadFileTest, FetchesEveryPartAtOnce) {
    // The server stays silent until eight parts are asked for, so the download can finish only if
    // they are all requested at the same time.
    partsHeld = 8;
    Run(8);
    EXPECT_EQ(requests.size(), 9U);
    ExpectComplete();
}

TEST_F(DownloadFileTest, TheSizeCanBeAskedAlone) {
    std::int64_t size = -1;
    download.GetFileSizeAsyn([&](std::int64_t answer) { size = answer; });
    WaitUntil([&] { return !download.IsDownloading(); });
    EXPECT_EQ(size, 10'000);
    EXPECT_THAT(requests, ElementsAre("HEAD"));
}

TEST_F(DownloadFileTest, AnEmptyFileNeedsNoRequest) {
    content.clear();
    head = Reply(200, "Content-Length: 0\r\n", "");
    Run(2);
    EXPECT_THAT(requests, ElementsAre("HEAD"));
    // An empty target file must still be created and empty content delivered.
    ExpectComplete();
}

TEST_F(DownloadFileTest, AResumeAnsweredWithTheWholeFileStartsOver) {
    // A server that ignores the range sends all 10,000 bytes with status 200. A single part can
    // drop its 4000 stored bytes and take them, but with two parts the reply does not fit a half,
    // which fails the size check.
    answer = [this](int, int) { return Reply(200, "", content); };
    Store("abc.png0.temp", content.substr(0, 4000));
    Run();
    ExpectComplete();
    Run(2);
    EXPECT_THAT(errors, ElementsAre(kSizeCheckFailed));
}

TEST_F(DownloadFileTest, AWrongReplyIsOneErrorAndSpoilsNeitherTargetNorRetry) {
    const auto good = answer;
    // In order: one byte short, one byte too long, the right length from the wrong place, and an
    // error status whose body has the right length.
    const decltype(answer) faults[] = {
        [this](int from, int to) { return Partial(from, to, -1); },
        [this](int from, int to) { return Partial(from, to, 1); },
        [this](int from, int to) { return Partial(from + 1, to + 1); },
        [](int from, int to) { return Reply(500, "", std::string(to - from + 1, 'x')); },
    };
    for (const auto& fault : faults) {
        Store(name, "old");
        answer = fault;
        Run(2);
        // Both parts receive the bad reply, yet the failure is reported once.
        EXPECT_EQ(errors.size(), 1U);
        EXPECT_FALSE(result);
        EXPECT_EQ(Stored(name), "old");
        answer = good;
        Run(2);
        ExpectComplete();
    }
}

TEST_F(DownloadFileTest, AFailedSizeQueryOrJoinIsReported) {
    // A folder with the target's name stands in the way, so even the complete download of the last
    // round cannot be put in place.
    ASSERT_TRUE(QDir(folder.path()).mkdir(name));
    // The replies are a missing file, an answer without a length and the good answer. The good one
    // is copied here before the loop overwrites head.
    for (const auto& reply : {Reply(404, "Content-Length: 0\r\n", ""), Reply(200, "", ""), std::string(head)}) {
        head = reply;
        Run();
        EXPECT_EQ(errors.size(), 1U) << reply;
        EXPECT_FALSE(result);
    }
    // The fetched part is kept when joining fails.
    EXPECT_TRUE(Stored("abc.png0.temp") == content);
}

TEST_F(DownloadFileTest, ReadsNoLocalFileAndMayBeDestroyedByItsCallback) {
    Store("secret", content);
    auto local = std::make_unique<DownloadFile>("file://" + folder.filePath("secret").toStdString());
    // The object is destroyed inside its own callback, so the downloader must not touch its
    // members after calling OnError.
    local->OnError = [&](const std::string&) { local.reset(); };
    local->DownloadToMemory(1, {}, [](const std::string&) { ADD_FAILURE(); });
    WaitUntil([&] { return !local; });
}

TEST_F(DownloadFileTest, ClosingIsSilentAndKeepsThePart) {
    hangsUp = false;
    // The server sends 4000 of the 10,000 bytes and leaves the connection open, so the download is
    // caught halfway.
    answer = [this](int from, int to) { return Partial(from, to, -6000); };
    Start(1);
    WaitUntil([&] { return !progress.empty() && progress.back() == 4000; });
    download.Close();
    // Socket events still queued after closing get their chance to raise a false error here.
    QCoreApplication::processEvents();
    EXPECT_THAT(errors, IsEmpty());
    EXPECT_FALSE(result);
    EXPECT_TRUE(Stored("abc.png0.temp") == content.substr(0, 4000));
}

}  // namespace
}  // namespace skirmish
