package org.skirmish;

import android.os.Bundle;
import org.qtproject.qt.android.bindings.QtActivity;

/** Qt's activity, handed to the host bridge. The app calls its public methods by name. */
public class MainActivity extends QtActivity {
    @Override
    public void onCreate(Bundle savedState) {
        Player.currentActivity = this; // first, because Qt starts the app in its own onCreate
        super.onCreate(savedState);
    }

    @Override
    protected void onDestroy() {
        if (Player.currentActivity == this) Player.currentActivity = null;
        super.onDestroy();
    }

    @Override
    public void onRequestPermissionsResult(int requestCode, String[] permissions, int[] results) {
        if (requestCode == Permissions.REQUEST_CODE) {
            Permissions.onAnswer(this);
        } else {
            super.onRequestPermissionsResult(requestCode, permissions, results);
        }
    }

    /** The internal channel has no kit to start. */
    public void TestChannelInit() {
        Player.sendMessage("AndroidSDKListener", "InitCallback", "");
    }
}
