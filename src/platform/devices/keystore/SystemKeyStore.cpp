#include <qt6keychain/keychain.h>

#include "platform/core/EngineLog.h"
#include "platform/core/Text.h"
#include "platform/devices/keystore/KeyStore.h"

namespace skirmish {
namespace {

/// The Android key store, or the desktop's secret service.
class SystemKeyStore : public KeyStore {
public:
    Task<std::string> Read(const std::string& key) override {
        const Completion<std::string> read;
        auto* job = CreateJob<QKeychain::ReadPasswordJob>(key);
        QObject::connect(job, &QKeychain::Job::finished, &listener,
                         [job, read] { read.Resolve(job->textData().toStdString()); });
        job->start();
        return read.GetTask();
    }

    void Write(const std::string& key, const std::string& secret) override {
        auto* job = CreateJob<QKeychain::WritePasswordJob>(key);
        job->setTextData(ToQt(secret));
        QObject::connect(job, &QKeychain::Job::finished, &listener, [job] {
            if (job->error() == QKeychain::NoError) return;
            EngineLog::Write(LogLevel::Warning, "the key store kept nothing: " + job->errorString().toStdString());
        });
        job->start();
    }

private:
    /// A job deletes itself when it is done.
    template <class Job>
    static Job* CreateJob(const std::string& key) {
        auto* job = new Job("skirmish");
        job->setInsecureFallback(false);  // it would write the secret to a plain file
        job->setKey(ToQt(key));
        return job;
    }

    QObject listener;
};

}  // namespace

std::unique_ptr<KeyStore> KeyStore::CreateDefault() { return std::make_unique<SystemKeyStore>(); }

}  // namespace skirmish
