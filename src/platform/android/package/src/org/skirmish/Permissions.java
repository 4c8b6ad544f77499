package org.skirmish;

import static android.Manifest.permission.ACCESS_COARSE_LOCATION;
import static android.Manifest.permission.ACCESS_FINE_LOCATION;
import static android.Manifest.permission.BLUETOOTH_CONNECT;
import static android.Manifest.permission.BLUETOOTH_SCAN;
import static android.Manifest.permission.CAMERA;

import android.app.Activity;
import android.content.pm.PackageManager;
import android.os.Build;
import java.util.ArrayDeque;
import java.util.Queue;

/** Asks the user for permissions, one kind at a time, since Android refuses a second request. UI thread only. */
final class Permissions {
    /** Far from Qt's own codes, which count up from 0. */
    static final int REQUEST_CODE = 0x5C01;

    /** The first is being asked. */
    private static final Queue<String> waiting = new ArrayDeque<>();

    private Permissions() {}

    static void request(Activity activity, String kind) {
        waiting.add(kind);
        if (waiting.size() == 1) askNext(activity);
    }

    static void onAnswer(Activity activity) {
        if (!waiting.isEmpty()) answer(activity);
    }

    private static void askNext(Activity activity) {
        if (waiting.isEmpty()) return;
        if (isGranted(activity, waiting.peek())) {
            answer(activity);
        } else {
            activity.requestPermissions(namesOf(waiting.peek()), REQUEST_CODE);
        }
    }

    private static void answer(Activity activity) {
        final String kind = waiting.remove();
        Player.sendMessage("Permissions", kind, isGranted(activity, kind) ? "granted" : "denied");
        askNext(activity);
    }

    private static boolean isGranted(Activity activity, String kind) {
        for (String name : namesOf(kind)) {
            if (activity.checkSelfPermission(name) != PackageManager.PERMISSION_GRANTED) return false;
        }
        return true;
    }

    private static String[] namesOf(String kind) {
        if (kind.equals("camera")) return new String[] {CAMERA};
        if (kind.equals("bluetooth") && Build.VERSION.SDK_INT >= Build.VERSION_CODES.S) {
            return new String[] {BLUETOOTH_SCAN, BLUETOOTH_CONNECT, ACCESS_FINE_LOCATION, ACCESS_COARSE_LOCATION};
        }
        // Without the location a Bluetooth scan finds nothing, and before Android 12 it needs no more.
        return new String[] {ACCESS_FINE_LOCATION, ACCESS_COARSE_LOCATION};
    }
}
