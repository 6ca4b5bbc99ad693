package com.wuxia.game;

import android.os.Build;
import android.os.Bundle;
import android.util.Log;
import android.view.DisplayCutout;
import android.view.WindowInsets;
import android.view.WindowManager;

import org.libsdl.app.SDLActivity;

/**
 * The host activity. SDL's activity runs the game from libmain.so; this one adds what the game
 * calls on it by name through its JNI bridge: "initGameSDK", "ShowInterstitialAD" and
 * "showRewardVideoAD" (the offer index). An ad SDK fills these three; until then they are
 * STAND-INS that show nothing and report every reward video as watched.
 *
 * A reward video watched to the end is reported with nativeSendMessage("AdsManager",
 * "videoSuccess", ...), from any thread: the game only queues it and hands it to AdsManager on its
 * own main thread at its next frame. A video that cannot be played (no ad loaded, no network, an
 * SDK error) is reported with "videoFail" the same way, and the game tells the player so; a video
 * skipped before its end is not reported.
 */
public class WuxiaActivity extends SDLActivity {
    private static final String TAG = "wuxia";
    private static final String RECEIVER = "AdsManager";
    private static final String VIDEO_SUCCESS = "videoSuccess";
    private static final String VIDEO_FAIL = "videoFail";

    /** Bound by the game at start-up (RegisterNatives), before it calls any method here. */
    public static native void nativeSendMessage(String objectName, String method, String message);

    /** Bound with nativeSendMessage: what the display's cutouts take from each edge, in pixels. */
    public static native void nativeSetDisplayCutout(int left, int top, int right, int bottom);

    private volatile int[] cutout = {0, 0, 0, 0};

    /** The C++ runtime first: the game's libraries need it, and before Android 6 nothing loads it for them. */
    @Override
    protected String[] getLibraries() {
        return new String[] {"c++_shared", "SDL2", "main"};
    }

    @Override
    protected void onCreate(Bundle savedInstanceState) {
        super.onCreate(savedInstanceState);
        // The screen stays on while the game runs (the game asks the same of SDL).
        getWindow().addFlags(WindowManager.LayoutParams.FLAG_KEEP_SCREEN_ON);
        if (Build.VERSION.SDK_INT < Build.VERSION_CODES.P) return;
        // The game draws under the camera hole and keeps its display clear of it itself.
        getWindow().getAttributes().layoutInDisplayCutoutMode =
                WindowManager.LayoutParams.LAYOUT_IN_DISPLAY_CUTOUT_MODE_SHORT_EDGES;
        getWindow().getDecorView().setOnApplyWindowInsetsListener((view, insets) -> {
            noteCutout(insets);
            return view.onApplyWindowInsets(insets);
        });
    }

    private void noteCutout(WindowInsets insets) {
        DisplayCutout c = Build.VERSION.SDK_INT >= Build.VERSION_CODES.P ? insets.getDisplayCutout() : null;
        cutout = c == null ? new int[] {0, 0, 0, 0}
                : new int[] {c.getSafeInsetLeft(), c.getSafeInsetTop(), c.getSafeInsetRight(), c.getSafeInsetBottom()};
        reportDisplayCutout();
    }

    /** Called by the game once the natives are bound, and here whenever the insets change. */
    public void reportDisplayCutout() {
        int[] c = cutout;
        try {
            nativeSetDisplayCutout(c[0], c[1], c[2], c[3]);
        } catch (UnsatisfiedLinkError notYet) {
            // the game binds the natives later and asks again
        }
    }

    /** Landscape only, whatever the game's window allows: SDL would let a resizable window turn. */
    @Override
    public void setOrientationBis(int w, int h, boolean resizable, String hint) {
        super.setOrientationBis(w, h, resizable, "LandscapeLeft LandscapeRight");
    }

    // ---- The ad methods. Called on the game's thread, not on the UI thread. ----

    /** STAND-IN: an ad SDK is initialised here (once the player has given consent). */
    public void initGameSDK() {
        Log.i(TAG, "initGameSDK: stand-in, no ad SDK");
    }

    /** STAND-IN: an ad SDK shows an interstitial ad here. */
    public void ShowInterstitialAD() {
        Log.i(TAG, "ShowInterstitialAD: stand-in, nothing shown");
    }

    /**
     * STAND-IN: an ad SDK plays a reward video here and reports it from its callback once it was
     * watched to the end. The stand-in reports success at once, from the UI thread as an SDK's
     * callback would.
     */
    public void showRewardVideoAD(final int index) {
        Log.i(TAG, "showRewardVideoAD(" + index + "): stand-in, reported as watched");
        runOnUiThread(() -> nativeSendMessage(RECEIVER, VIDEO_SUCCESS, Integer.toString(index)));
    }

    /** For the ad SDK's failure callback: the reward video `index` asked for could not be played. */
    public void reportVideoFailed(final int index) {
        Log.i(TAG, "showRewardVideoAD(" + index + "): could not be played");
        nativeSendMessage(RECEIVER, VIDEO_FAIL, Integer.toString(index));
    }
}
