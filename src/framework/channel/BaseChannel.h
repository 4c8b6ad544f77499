#pragma once

#include <string>

#include "framework/channel/AndroidSDKHelper.h"

namespace skirmish {

/// What differs between the distribution builds of the app.
class BaseChannel {
public:
    virtual ~BaseChannel() = default;

    /// Starts the channel's kit in the host.
    virtual void Init() = 0;
    virtual void DataTrackInit() {}
    virtual std::string GetCompanyName() const { return "skirmish"; }
    virtual std::string GetBundleID() const = 0;
    virtual std::string GetProductName() const = 0;
    virtual bool IsInternalChannel() const { return false; }
    virtual bool IsGooglePlay() const { return false; }
    virtual void DownloadGame(const std::string& url, const std::string& saveName) = 0;
    virtual void InstallApk() = 0;
    virtual void Login() = 0;
    virtual void Logout() = 0;
    virtual void Pay(const AndroidSDKHelper::Arguments& paramList) = 0;
};

/// The internal channel, and so far the only one. It has no accounts and no payment.
class TestChannel : public BaseChannel {
public:
    void Init() override { AndroidSDKHelper::FuncCall("TestChannelInit"); }
    std::string GetBundleID() const override { return "org.skirmish"; }
    std::string GetProductName() const override { return "skirmish"; }
    bool IsInternalChannel() const override { return true; }
    void DownloadGame(const std::string& url, const std::string& saveName) override {
        AndroidSDKHelper::FuncCall("DownloadGame", {url, saveName});
    }
    void InstallApk() override { AndroidSDKHelper::FuncCall("InstallApk"); }
    void Login() override {}
    void Logout() override {}
    void Pay(const AndroidSDKHelper::Arguments&) override {}
};

}  // namespace skirmish
