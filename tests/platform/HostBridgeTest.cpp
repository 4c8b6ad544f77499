/*
 * Starts a real Java machine inside the test process and passes calls both ways between it and the
 * app. The single test is one long sequence: a call before the machine exists, the launch, answers
 * from Java, a sign-in, and calls after the activity has finished. Where Java answers later, the
 * test waits for a log line or a task.
 */
#include <jni.h>

#include <QLibrary>

#include "framework/channel/ChannelManager.h"
#include "framework/scenes/ScreenManager.h"
#include "platform/core/Devices.h"
#include "support/AppTest.h"

namespace skirmish {
namespace {

/// Does what a phone does when it starts the app. A process can do so only once.
void LoadIntoJavaMachine() {
    const auto create =
        reinterpret_cast<decltype(&JNI_CreateJavaVM)>(QLibrary::resolve(JVM_LIBRARY, "JNI_CreateJavaVM"));
    ASSERT_TRUE(create);
    // JavaVMOption holds bare pointers into these strings, so they must stay in place until the
    // machine is created.
    std::string texts[] = {std::string("-Djava.class.path=") + HOST_JAR,
                           "-Xint",
                           "-Xrs",
                           "-Xmx32m",
                           "-XX:+UseSerialGC",
                           "-XX:-UsePerfData"};
    std::vector<JavaVMOption> options;
    for (auto& text : texts) options.push_back({text.data(), nullptr});
    JavaVMInitArgs arguments{JNI_VERSION_1_8, static_cast<jint>(options.size()), options.data(), JNI_FALSE};
    JavaVM* machine = nullptr;
    void* env = nullptr;
    ASSERT_EQ(create(&machine, &env, &arguments), JNI_OK);
    // Java calls this itself when it loads a library; here the code is already in the process, so
    // the test calls it.
    JNI_OnLoad(machine, nullptr);
}

using HostBridgeTest = EngineTest;

TEST_F(HostBridgeTest, CallsAndAnswersCrossARealJavaMachine) {
    Devices::Remove<HostActivity>();
    auto& sdk = AndroidSDKHelper::Instance();
    sdk.Call("DownloadGame");
    EXPECT_TRUE(log.Has("called error DownloadGame"));

    // An ASSERT inside a helper leaves only the helper; this check ends the test too.
    ASSERT_NO_FATAL_FAILURE(LoadIntoJavaMachine());
    Launch();
    WaitUntil([&] { return log.Has("Login with msg : screen on"); });

    ScreenManager::Instance().Portrait();
    WaitUntil([&] { return log.Has("Login with msg : portrait"); });

    auto& phone = Devices::Get<HostActivity>();
    phone.ClearWebCache();
    WaitUntil([&] { return log.Has("Login with msg : web cache cleared"); });

    const auto first = phone.RequestPermission(Permission::Camera);
    const auto second = phone.RequestPermission(Permission::Camera);
    // All three requests are made before any is awaited, and each must get its own answer.
    EXPECT_FALSE(Await(phone.RequestPermission(Permission::Bluetooth)));
    EXPECT_TRUE(Await(first) && Await(second));

    AndroidSDKHelper::FuncCall("InstallApk");
    EXPECT_TRUE(log.Has("methodName:InstallApk message: java.lang.IllegalStateException: no package"));
    EXPECT_THROW(sdk.Call("NoSuchMethod"), std::runtime_error);
    // The emoji has a different form in JNI's modified UTF-8, so a plain byte copy would spoil it.
    sdk.Call("DownloadGame", {"http://x/", "游戏😀"});
    WaitUntil([&] { return log.Has("Download game with msg: http://x/|游戏😀|3"); });

    venue.records.AddAccount("oX9", "oX9");
    Click("agreeBtn");
    Click("LoginForm/Wechat");
    WaitUntil([&] { return Scene() == "role"; });
    EXPECT_THAT(venue.web.Received("user/login"), testing::ElementsAre(Json{{"name", "oX9"}, {"password", "oX9"}}));
    EXPECT_FALSE(log.Has("oX9"));

    sdk.CallStatic("Finish");
    WaitUntil([&] { return log.Has("Logout with msg : "); });
    AndroidSDKHelper::FuncCall("InstallApk");
    EXPECT_TRUE(log.Has("there is no activity"));
}

}  // namespace
}  // namespace skirmish
