package org.skirmish;

import android.app.Activity;
import android.content.pm.ActivityInfo;
import android.view.WindowManager;
import android.webkit.WebView;

/** The Java end of the host bridge; JniHostActivity.cpp is the other. The app calls it from a thread of its own. */
public final class Player {
    public static volatile Activity currentActivity;

    private Player() {}

    /** Sends a text to a named method of a named object of the app. Safe on any thread. */
    public static native void sendMessage(String object, String method, String text);

    public static void keepScreenOn() {
        final Activity activity = currentActivity;
        activity.runOnUiThread(() -> activity.getWindow().addFlags(WindowManager.LayoutParams.FLAG_KEEP_SCREEN_ON));
    }

    public static void setOrientation(String orientation) {
        final Activity activity = currentActivity;
        final int wanted = orientation.equals("portrait") ? ActivityInfo.SCREEN_ORIENTATION_SENSOR_PORTRAIT
                                                          : ActivityInfo.SCREEN_ORIENTATION_SENSOR_LANDSCAPE;
        activity.runOnUiThread(() -> activity.setRequestedOrientation(wanted));
    }

    /**
     * Empties the cache that all the app's web views share. Any view can, on the UI thread, where it runs ahead of the
     * loads that Qt asks for afterwards.
     */
    public static void clearWebCache() {
        final Activity activity = currentActivity;
        activity.runOnUiThread(() -> {
            final WebView view = new WebView(activity);
            view.clearCache(true);
            view.destroy();
        });
    }

    public static void requestPermission(String kind) {
        final Activity activity = currentActivity;
        activity.runOnUiThread(() -> Permissions.request(activity, kind));
    }
}
