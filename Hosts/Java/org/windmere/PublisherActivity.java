package org.windmere;

/**
 * Stands in for the publisher's activity, which carries the game's requests for rewarded videos. Here every video is
 * watched to the end at once, and the reward arrives from a thread of its own, as it would from a video service.
 */
public final class PublisherActivity {
    public static final String START = "start";
    public static final String HINT_MOVIE = "hintmovie";
    public static final int VIDEO_WATCHED = 1;
    public static final int APP_CLOSING = 50;

    static {
        GameActivity.loadLibrary();
    }

    private PublisherActivity() {}

    /** Any thread may send a code. */
    public static native void VekCallC(int code);

    public static void VekCallJava(String message) {
        GameActivity.heard("VekCallJava", message);
        if (HINT_MOVIE.equals(message)) new Thread(() -> VekCallC(VIDEO_WATCHED), "video").start();
    }
}
