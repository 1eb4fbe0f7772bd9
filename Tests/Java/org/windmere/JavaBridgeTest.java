package org.windmere;

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.Comparator;
import java.util.List;
import java.util.Objects;
import java.util.concurrent.BlockingQueue;
import java.util.concurrent.CountDownLatch;
import java.util.concurrent.LinkedBlockingQueue;
import java.util.concurrent.TimeUnit;
import java.util.stream.Stream;

/**
 * Plays the real game in this VM, headless, and checks what crosses between Java and the game: the game's calls
 * arrive with their arguments, and calls from Java take effect on the game's thread without holding up their callers.
 */
public final class JavaBridgeTest {
    private static final long SECONDS = 30;
    private static final String TEXT = "\u00dcn\u00ef \u2603 \uD83C\uDF88";

    private static final BlockingQueue<GameActivity.Call> calls = new LinkedBlockingQueue<>();
    private static final BlockingQueue<Runnable> turns = new LinkedBlockingQueue<>();
    private static final BlockingQueue<String> reports = new LinkedBlockingQueue<>();
    private static int failures;
    private static Thread engine;

    static {
        GameActivity.loadLibrary();
        System.loadLibrary("windmere-probe");
    }

    private JavaBridgeTest() {}

    private static native void watchLog();

    private static native void handToEngine();

    private static native void describe();

    private static native void callEveryWrapper();

    private static native void callFromNativeThread();

    private static native void callAmiss();

    private static native void askForHint();

    // Called by the probe, on the engine's thread.

    static void onEngineThread() {
        final Runnable turn = turns.poll();
        if (turn != null) turn.run();
    }

    static void report(String text) {
        reports.add(text);
    }

    static boolean answer() {
        return true;
    }

    static boolean throwing() {
        throw new IllegalStateException("thrown on purpose");
    }

    public static void main(String[] args) throws Exception {
        final Path saves = Files.createTempDirectory("windmere-java");
        try {
            run(saves);
        } catch (Throwable thrown) {
            ++failures;
            thrown.printStackTrace(System.out);
        } finally {
            try (Stream<Path> files = Files.walk(saves)) {
                files.sorted(Comparator.reverseOrder()).forEach(JavaBridgeTest::delete);
            }
        }
        System.out.println(failures == 0 ? "passed" : failures + " failed");
        System.exit(failures == 0 ? 0 : 1);
    }

    private static void run(Path saves) throws Exception {
        GameActivity.listener = calls::add;
        watchLog();
        check("a device is not Japanese before the game has started", !GameActivity.isJapan());
        engine = GameActivity.start(saves.toString());

        expectCall("the start", "VekCallJava", List.of(PublisherActivity.START));

        onEngine(JavaBridgeTest::callEveryWrapper);
        expectCall("the share text", "openTweetDialog", List.of(
                "iOS: https://qbk.games/ios/windmere\nAndroid: https://qbk.games/android/windmere\nCan you find your way "
                        + "out of the toymaker's attic? Windmere, a free escape game by Quillbeck Toyworks."));
        expectCall("a movie set up", "setupMovie", List.of());
        expectCall("a movie", "showMovie", List.of());
        expectCall("a link", "jumpUrl", List.of("https://qbk.games/store/\u00fcn\u00ef-\uD83C\uDF88"));
        expectCall("the other games", "otherApp", List.of());
        expectCall("a notification", "push", List.of("\u00dcn\u00ef\u0000\uD83C\uDF88", 8, 1));
        expectCall("a notification deleted", "deletePush", List.of(1));
        expectCall("the footer banner shown", "hideFooterBanner", List.of());
        expectCall("the footer banner hidden", "hideFooterBanner", List.of());
        expectCall("the header banner shown", "hideHeaderBanner", List.of());
        expectCall("the header banner hidden", "hideHeaderBanner", List.of());
        expectCall("a panel shown", "showPanelView", List.of(3));
        expectCall("a panel hidden", "hidePanelView", List.of(-4));
        expectCall("a banner", "createBanner", List.of());
        expectCall("an interstitial", "showIntersAd", List.of());
        expectCall("the pop-up", "showAdPopup", List.of());
        expectCall("a rewarded video", "showRewardedVideoAd", List.of());
        expectCall("a question", "isLoadedRewardedVideoAd", List.of());
        expectCall("a question", "isFinishRewardedVideoAd", List.of());
        expectCall("a view", "createView", List.of(0.5f));
        expectCall("a vibration", "vibration", List.of(0.3f));
        expect("the answers", "loaded true, finished false", nextReport());

        onEngine(JavaBridgeTest::callFromNativeThread);
        final GameActivity.Call fromNative = nextCall();
        expect("a call from a native thread", List.of("from a native thread"), fromNative.arguments());
        check("a thread of its own", fromNative.thread() != engine && fromNative.thread() != Thread.currentThread());

        onEngine(JavaBridgeTest::callAmiss);
        expect("what calls amiss give", "nothing nothing nothing nothing true", nextReport());

        callsFromAnotherThread();

        onEngine(JavaBridgeTest::askForHint);
        expectCall("the hint request", "VekCallJava", List.of(PublisherActivity.HINT_MOVIE));
        expect("the reward, sent from the video's thread", "hints 3", eventually("hints 3"));

        PublisherActivity.VekCallC(PublisherActivity.APP_CLOSING);
        engine.join(TimeUnit.SECONDS.toMillis(SECONDS));
        check("the game ends on code 50", !engine.isAlive());
        check("nothing more is called", calls.isEmpty());
    }

    /** Holds the engine's thread while another calls in, and looks at the game before and after the calls arrive. */
    private static void callsFromAnotherThread() throws InterruptedException {
        final CountDownLatch held = new CountDownLatch(1);
        final CountDownLatch called = new CountDownLatch(1);
        onEngine(() -> {
            held.countDown();
            await(called);
            describe();
        });
        await(held);
        final boolean[] japan = {true};
        final Thread caller = new Thread(() -> {
            GameActivity.provideIncentive();
            PublisherActivity.VekCallC(PublisherActivity.VIDEO_WATCHED);
            PublisherActivity.VekCallC(97);
            GameActivity.showFrameLayer();
            GameActivity.showAlert(TEXT);
            GameActivity.showAlert(null);
            GameActivity.executeCpp(TEXT + " logged");
            GameActivity.executeCpp(null);
            japan[0] = GameActivity.isJapan();
        }, "caller");
        caller.start();
        caller.join(TimeUnit.SECONDS.toMillis(SECONDS));
        check("the calls return while the engine's thread is busy", !caller.isAlive());
        check("an English device is not Japanese", !japan[0]);
        called.countDown();
        final String before = nextReport();
        expect("what the calls have done before the engine's thread takes them", "hints 0, frames 0, code 97 unseen",
                before.lines().findFirst().orElse(""));
        final List<String> logged = before.lines().toList();
        final int text = logged.indexOf(TEXT + " logged");
        check("the text logged at once, and null as an empty line: " + logged,
                text > 0 && text + 1 < logged.size() && logged.get(text + 1).isEmpty());

        onEngine(JavaBridgeTest::describe);
        final String after = nextReport();
        expect("what they have done after", "hints 2, frames 1, code 97 seen", after.lines().findFirst().orElse(""));
        check("an alert with the text: " + after, after.contains("message box \"" + TEXT + "\": \n"));
        check("an alert for null: " + after, after.contains("message box \"\": \n"));
    }

    private static void onEngine(Runnable turn) {
        turns.add(turn);
        handToEngine();
    }

    /** The first line of the reports that arrive until one starts with `wanted`. */
    private static String eventually(String wanted) throws InterruptedException {
        final long end = System.nanoTime() + TimeUnit.SECONDS.toNanos(SECONDS);
        String found = "";
        while (System.nanoTime() < end && !found.startsWith(wanted)) {
            onEngine(JavaBridgeTest::describe);
            found = nextReport();
            Thread.sleep(20);
        }
        return found.substring(0, Math.min(found.length(), wanted.length()));
    }

    private static void expectCall(String what, String method, List<Object> arguments) throws InterruptedException {
        final GameActivity.Call call = nextCall();
        expect(what, method + arguments, call.method() + call.arguments());
        check(what + " on the engine's thread, not " + call.thread().getName(), call.thread() == engine);
    }

    private static GameActivity.Call nextCall() throws InterruptedException {
        final GameActivity.Call call = calls.poll(SECONDS, TimeUnit.SECONDS);
        if (call == null) throw new AssertionError("no call from the game in " + SECONDS + " s");
        return call;
    }

    private static String nextReport() throws InterruptedException {
        final String report = reports.poll(SECONDS, TimeUnit.SECONDS);
        if (report == null) throw new AssertionError("no report from the engine's thread in " + SECONDS + " s");
        return report;
    }

    private static void expect(String what, Object expected, Object found) {
        check(what + ": expected " + expected + ", found " + found, Objects.equals(expected, found));
    }

    private static void check(String what, boolean holds) {
        if (holds) return;
        ++failures;
        System.out.println("FAILED: " + what);
    }

    private static void await(CountDownLatch latch) {
        try {
            if (!latch.await(SECONDS, TimeUnit.SECONDS)) throw new AssertionError("waited " + SECONDS + " s in vain");
        } catch (InterruptedException e) {
            throw new AssertionError(e);
        }
    }

    private static void delete(Path file) {
        try {
            Files.delete(file);
        } catch (IOException e) {
            System.out.println("could not delete " + file);
        }
    }
}
