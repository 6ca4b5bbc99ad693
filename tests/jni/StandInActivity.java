import java.util.ArrayList;
import java.util.List;

// The host activity as the JNI bridge test plays it: it writes down every call the game makes and
// answers a reward video the way an ad SDK does, through the native report, on the thread and as
// often as the test asks.
public class StandInActivity {
    public static final String RECEIVER = "AdsManager";
    public static final String SUCCESS = "videoSuccess";

    private final List<String> calls = new ArrayList<>();
    // How showRewardVideoAD answers: "none", "here" (on the calling thread), "thread" (from another
    // thread, done before the call returns), "twice" (two reports from two threads) or "burst" (many
    // reports from a thread that runs on after the call).
    public String answer = "none";
    public int burstCount = 1000;
    private Thread burst;

    public static native void nativeSendMessage(String objectName, String method, String message);
    public static native void nativeSetDisplayCutout(int left, int top, int right, int bottom);

    // A phone held with its camera hole on the left and its gesture bar below, told from the UI thread.
    public void reportDisplayCutout() throws InterruptedException {
        Thread t = new Thread(() -> nativeSetDisplayCutout(96, 0, 0, 24));
        t.start();
        t.join();
    }

    public synchronized String calls() {
        return String.join(";", calls);
    }

    private synchronized void record(String call) {
        calls.add(call);
    }

    public void initGameSDK() {
        record("initGameSDK()");
    }

    public void ShowInterstitialAD() {
        record("ShowInterstitialAD()");
        throw new IllegalStateException("no ad loaded");
    }

    public void showRewardVideoAD(int index) throws InterruptedException {
        record("showRewardVideoAD(" + index + ")");
        String offer = Integer.toString(index);
        switch (answer) {
            case "here":
                nativeSendMessage(RECEIVER, SUCCESS, offer);
                break;
            case "thread":
                reportFrom(offer, 1);
                break;
            case "twice":
                reportFrom(offer + "a", 1);
                reportFrom(offer + "b", 1);
                break;
            case "burst":
                burst = new Thread(() -> {
                    for (int i = 0; i < burstCount; ++i) nativeSendMessage(RECEIVER, SUCCESS, Integer.toString(i));
                });
                burst.start();
                break;
            default:
                break;
        }
    }

    // Every kind of boxed argument, and a text that is not plain ASCII.
    public void login(String name, boolean remember, float volume, int tries) {
        record("login(" + name + ", " + remember + ", " + volume + ", " + tries + ")");
    }

    public void echo(String text) {
        record("echo(" + text + ")");
        nativeSendMessage(RECEIVER, "echo", text);
    }

    public void joinBurst() throws InterruptedException {
        if (burst != null) burst.join();
    }

    private static void reportFrom(String message, int times) throws InterruptedException {
        Thread t = new Thread(() -> {
            for (int i = 0; i < times; ++i) nativeSendMessage(RECEIVER, SUCCESS, message);
        });
        t.start();
        t.join();
    }
}
