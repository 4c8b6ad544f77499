// The host bridge, in plain JNI. The host loads the app as a native library and provides this class, as
// platform/android does:
//
//     package org.skirmish;
//     public class Player {
//         public static android.app.Activity currentActivity;
//         public static void keepScreenOn() { ... }
//         public static void setOrientation(String landscapeOrPortrait) { ... }
//         public static void clearWebCache() { ... }
//         public static void requestPermission(String kind) { ... }  // sends "Permissions", kind, "granted" or
//         "denied" public static native void sendMessage(String object, String method, String text);
//     }

#include <jni.h>

#include <mutex>

#include "platform/core/Text.h"
#include "platform/devices/host/HostActivity.h"
#include "platform/scene/Stage.h"

namespace skirmish {
namespace {

constexpr auto kPlayerClassName = "org/skirmish/Player";

// Set once, when the host loads the library.
JavaVM* machine = nullptr;
jclass playerClass = nullptr;

std::mutex receiverMutex;
HostActivity* receiver = nullptr;

// JNI's own "UTF" is not UTF-8 beyond the basic plane, where the emoji of nicknames lie, so texts cross as UTF-16.
jstring ToJava(JNIEnv& env, const std::string& text) {
    const QString wide = ToQt(text);
    return env.NewString(wide.utf16(), static_cast<jsize>(wide.size()));
}

std::string FromJava(JNIEnv& env, jstring text) {
    if (!text) return {};
    QString wide(env.GetStringLength(text), Qt::Uninitialized);
    env.GetStringRegion(text, 0, static_cast<jsize>(wide.size()), reinterpret_cast<jchar*>(wide.data()));
    return wide.toStdString();
}

/// The calling thread's way into the machine. It frees the references made while it lives.
class JavaScope {
public:
    JavaScope() {
        constexpr jint kReferences = 16;
        if (!playerClass) throw std::runtime_error("there is no host");
#ifdef Q_OS_ANDROID
        JNIEnv** result = &env;
#else
        auto** result = reinterpret_cast<void**>(&env);
#endif
        if (machine->AttachCurrentThreadAsDaemon(result, nullptr) != JNI_OK || env->PushLocalFrame(kReferences) != 0) {
            throw std::runtime_error("cannot reach the host");
        }
    }
    ~JavaScope() { env->PopLocalFrame(nullptr); }
    Q_DISABLE_COPY_MOVE(JavaScope)

    jobject Activity() const {
        const jfieldID field = env->GetStaticFieldID(playerClass, "currentActivity", "Landroid/app/Activity;");
        RethrowFailure();
        return env->GetStaticObjectField(playerClass, field);
    }

    jclass ClassOf(jobject object) const { return env->GetObjectClass(object); }

    /// Calls a static method of `type` when there is no `object`.
    void Call(jclass type, jobject object, const std::string& method, const HostActivity::Arguments& arguments) const {
        std::string signature = "(";
        std::vector<jvalue> values;
        for (const auto& argument : arguments) {
            signature += "Ljava/lang/String;";
            values.push_back({.l = ToJava(*env, argument)});
        }
        signature += ")V";
        const jmethodID id = object ? env->GetMethodID(type, method.c_str(), signature.c_str())
                                    : env->GetStaticMethodID(type, method.c_str(), signature.c_str());
        RethrowFailure();
        object ? env->CallVoidMethodA(object, id, values.data()) : env->CallStaticVoidMethodA(type, id, values.data());
        RethrowFailure();
    }

private:
    void RethrowFailure() const {
        const jthrowable failure = env->ExceptionOccurred();
        if (!failure) return;
        env->ExceptionClear();
        const jmethodID describe = env->GetMethodID(ClassOf(failure), "toString", "()Ljava/lang/String;");
        const auto description = static_cast<jstring>(env->CallObjectMethod(failure, describe));
        env->ExceptionClear();
        throw std::runtime_error(FromJava(*env, description));
    }

    JNIEnv* env = nullptr;
};

class JniHostActivity : public HostActivity {
public:
    JniHostActivity() { SetReceiver(this); }
    ~JniHostActivity() override { SetReceiver(nullptr); }

    bool IsPresent() override { return playerClass && JavaScope().Activity(); }

    // The activity is read anew for each call, because Android replaces it at will.
    void Call(const std::string& method, const Arguments& arguments, Target target) override {
        const JavaScope java;
        const jobject activity = java.Activity();
        if (!activity) throw std::runtime_error("there is no activity");
        java.Call(java.ClassOf(activity), target == Target::Instance ? activity : nullptr, method, arguments);
    }

    void KeepScreenOn() override {
        if (playerClass) JavaScope().Call(playerClass, nullptr, "keepScreenOn", {});
    }

    void SetOrientation(Orientation orientation) override {
        const char* name = orientation == Orientation::Portrait ? "portrait" : "landscape";
        if (playerClass) JavaScope().Call(playerClass, nullptr, "setOrientation", {name});
    }

    void ClearWebCache() override {
        if (playerClass) JavaScope().Call(playerClass, nullptr, "clearWebCache", {});
    }

    Task<bool> RequestPermission(Permission permission) override {
        constexpr std::array kKinds = {"bluetooth", "location", "camera"};
        if (!playerClass) co_return true;
        const std::string kind = kKinds.at(static_cast<std::size_t>(permission));
        Listen("Permissions", kind, [this, permission](const std::string& answer) {
            for (const auto& asker : std::exchange(askers[permission], {})) asker.Resolve(answer == "granted");
        });
        // One question serves all who ask while it is open.
        if (askers[permission].empty()) JavaScope().Call(playerClass, nullptr, "requestPermission", {kind});
        co_return co_await askers[permission].emplace_back().GetTask();
    }

private:
    static void SetReceiver(HostActivity* host) {
        const std::lock_guard lock(receiverMutex);
        receiver = host;
    }

    std::map<Permission, std::vector<Completion<bool>>> askers;
};

void JNICALL SendMessage(JNIEnv* env, jclass, jstring object, jstring method, jstring text) {
    const std::lock_guard lock(receiverMutex);
    if (receiver) receiver->Send(FromJava(*env, object), FromJava(*env, method), FromJava(*env, text));
}

/// Only while the library is being loaded does FindClass see the host's own classes.
void FindPlayerClass(JavaVM* loader) {
    JNIEnv* env = nullptr;
    if (loader->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK) return;
    char name[] = "sendMessage";
    char signature[] = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";
    const JNINativeMethod method{name, signature, reinterpret_cast<void*>(&SendMessage)};
    const jclass found = env->FindClass(kPlayerClassName);
    if (!found || env->RegisterNatives(found, &method, 1) != JNI_OK) return env->ExceptionDescribe();
    machine = loader;
    playerClass = static_cast<jclass>(env->NewGlobalRef(found));
}

}  // namespace

std::unique_ptr<HostActivity> HostActivity::CreateDefault() { return std::make_unique<JniHostActivity>(); }

}  // namespace skirmish

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* machine, void*) {
    skirmish::FindPlayerClass(machine);
    return JNI_VERSION_1_6;
}
