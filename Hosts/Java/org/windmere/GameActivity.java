package org.windmere;

import java.net.URISyntaxException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.security.CodeSource;
import java.util.Arrays;
import java.util.List;
import java.util.function.Consumer;

/**
 * Stands in for the game's activity on a desktop Java VM: plays the game in a window, and takes the game's calls to
 * the services of a phone, which it only reports.
 */
public final class GameActivity {
    /** A call of the game's, on the thread that made it. */
    public record Call(String method, List<Object> arguments, Thread thread) {}

    /** Hears every call of the game's. */
    public static volatile Consumer<Call> listener = call -> System.err.println("windmere: " + call);

    private static final long STACK_BYTES = 8L << 20;
    private static final long LONGEST_CLOSING_MILLIS = 5000;

    private static boolean loaded;
    private static volatile boolean playing;
    private static volatile boolean played;

    static {
        loadLibrary();
    }

    private GameActivity() {}

    /** Plays the game. The one argument, if any, names the folder to keep progress in. */
    public static void main(String[] args) throws InterruptedException {
        start(args.length > 0 ? args[0] : null).join();
        if (!played) System.exit(1);
    }

    /** Starts the game on a thread of its own, with as much room for its stack as a native program has. */
    static Thread start(String folder) {
        final Thread game = new Thread(null, () -> {
            played = play(folder);
            playing = false;
        }, "game", STACK_BYTES);
        // Ctrl-C and the like end the VM rather than the window: the game saves first, as on closing its window.
        Runtime.getRuntime().addShutdownHook(new Thread(() -> {
            if (!playing) return;
            PublisherActivity.VekCallC(PublisherActivity.APP_CLOSING);
            try {
                game.join(LONGEST_CLOSING_MILLIS);
            } catch (InterruptedException e) {
                Thread.currentThread().interrupt();
            }
        }, "closing"));
        playing = true;
        game.start();
        return game;
    }

    /** Loads the game's library, from beside this class if it is there. */
    static synchronized void loadLibrary() {
        if (loaded) return;
        final String name = System.mapLibraryName("windmere");
        final Path beside = besideThisClass().resolve(name);
        if (Files.isRegularFile(beside)) {
            System.load(beside.toString());
        } else {
            System.loadLibrary("windmere");
        }
        loaded = true;
    }

    private static Path besideThisClass() {
        final CodeSource source = GameActivity.class.getProtectionDomain().getCodeSource();
        if (source == null) return Path.of(".");
        try {
            final Path location = Path.of(source.getLocation().toURI());
            return Files.isDirectory(location) ? location : location.getParent();
        } catch (URISyntaxException e) {
            return Path.of(".");
        }
    }

    static void heard(String method, Object... arguments) {
        listener.accept(new Call(method, Arrays.asList(arguments), Thread.currentThread()));
    }

    // The game's own methods. Any thread may call them.

    /** Writes the text to the game's log. */
    public static native void executeCpp(String text);

    /** A rewarded video was watched: the game opens its next hint. */
    public static native void provideIncentive();

    /** Tells the player that no video could be fetched. */
    public static native void showFrameLayer();

    public static native void showAlert(String title);

    public static native boolean isJapan();

    /** Plays until the game ends; false when no window could be opened. */
    static native boolean play(String folder);

    // The services that the game calls, on its own thread.

    public static void openTweetDialog(String text) {
        heard("openTweetDialog", text);
    }

    public static void setupMovie() {
        heard("setupMovie");
    }

    public static void showMovie() {
        heard("showMovie");
    }

    public static void jumpUrl(String url) {
        heard("jumpUrl", url);
    }

    public static void otherApp() {
        heard("otherApp");
    }

    /** Schedules a notification `hours` from now, under its number. */
    public static void push(String text, int hours, int number) {
        heard("push", text, hours, number);
    }

    public static void deletePush(int number) {
        heard("deletePush", number);
    }

    public static void hideFooterBanner() {
        heard("hideFooterBanner");
    }

    public static void hideHeaderBanner() {
        heard("hideHeaderBanner");
    }

    public static void showPanelView(int id) {
        heard("showPanelView", id);
    }

    public static void hidePanelView(int id) {
        heard("hidePanelView", id);
    }

    public static void createBanner() {
        heard("createBanner");
    }

    public static void showIntersAd() {
        heard("showIntersAd");
    }

    public static void showAdPopup() {
        heard("showAdPopup");
    }

    public static void showRewardedVideoAd() {
        heard("showRewardedVideoAd");
    }

    /** There is always a video at hand. */
    public static boolean isLoadedRewardedVideoAd() {
        heard("isLoadedRewardedVideoAd");
        return true;
    }

    /** No video is ever shown here, so none is ever finished. */
    public static boolean isFinishRewardedVideoAd() {
        heard("isFinishRewardedVideoAd");
        return false;
    }

    public static void createView(float value) {
        heard("createView", value);
    }

    public static void vibration(float seconds) {
        heard("vibration", seconds);
    }
}
