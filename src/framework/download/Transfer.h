#pragma once

#include <QNetworkAccessManager>

#include "framework/download/DownloadFile.h"
#include "framework/download/PartFiles.h"

namespace skirmish {

/// One run of a DownloadFile, on its thread: the size query, a request for what each part lacks, and the join.
class Transfer : public QObject {
public:
    struct Reports {
        DownloadFile::Progress progress;
        std::function<void(std::string content)> done;
        std::function<void(std::string reason)> failed;
    };

    /// With an empty `filePath` the parts are kept in memory. With no parts it only asks the size.
    Transfer(QObject* parent, const std::string& address, const std::string& filePath, int partCount, Reports reports);
    ~Transfer() override { ended = true; }

private:
    struct Part {
        DownloadFile::Range range;
        std::unique_ptr<QIODevice> store;
        /// A manager of its own, because one manager keeps to six connections to a host, and every part of a
        /// download is fetched at once.
        std::unique_ptr<QNetworkAccessManager> network;
        QNetworkReply* reply = nullptr;
        bool accepted = false;  ///< the reply's head has been checked

        std::int64_t Missing() const { return range.Size() - store->size(); }
    };

    /// Runs one step unless the transfer has ended; a step that throws ends it.
    void Run(const std::function<void()>& step);
    QNetworkRequest Request() const;
    void QuerySize();
    void StartParts(std::int64_t fileSize);
    std::unique_ptr<QIODevice> OpenStore(int index) const;
    void Fetch(Part& part);
    void Accept(Part& part);
    void Receive(Part& part);
    void Finish(Part& part);
    void JoinIfComplete();
    std::int64_t Present() const;

    QUrl url;
    std::optional<PartFiles> files;
    int partCount;
    Reports reports;
    std::int64_t size = 0;
    std::vector<Part> parts;
    int unfinished = 0;
    bool ended = false;
    QNetworkAccessManager network;  ///< for the size query
};

}  // namespace skirmish
