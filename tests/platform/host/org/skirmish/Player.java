package org.skirmish;

/** A tiny host. It answers each call from a thread of its own, as a phone's would. */
public class Player extends android.app.Activity {
    public static android.app.Activity currentActivity = new Player();

    public static native void sendMessage(String object, String method, String text);

    public static void keepScreenOn() {
        answer("LoginCallback", "screen on");
    }

    public static void setOrientation(String orientation) {
        answer("LoginCallback", orientation);
    }

    public static void clearWebCache() {
        answer("LoginCallback", "web cache cleared");
    }

    public static void requestPermission(String kind) {
        new Thread(() -> sendMessage("Permissions", kind, kind.equals("camera") ? "granted" : "denied")).start();
    }

    public void DownloadGame(String url, String name) {
        answer("DownloadGameCallback", url + "|" + name + "|" + name.codePointCount(0, name.length()));
    }

    public void AuthorizeWechat() {
        String account = "{\"openid\":\"oX9\",\"unionid\":\"uY\",\"nickname\":\"n\",\"icon\":\"\"}";
        new Thread(() -> sendMessage("AndroidBridge", "OnAuthorizeWechat", account)).start();
    }

    public void InstallApk() {
        throw new IllegalStateException("no package");
    }

    public static void Finish() {
        currentActivity = null;
        answer("LogoutCallback", null);
    }

    private static void answer(String method, String text) {
        new Thread(() -> sendMessage("AndroidSDKListener", method, text)).start();
    }
}
