package dessertkitchen.testhost;

// A host whose every method fails once it has been reached.
public final class ThrowingHost {
    private static RuntimeException fail(String method) {
        Recorder.record(method);
        return new IllegalStateException(method);
    }

    public static void showAd() { throw fail("showAd"); }
    public static void showMoreApps(String address) { throw fail("showMoreApps"); }
    public static boolean isConnected() { throw fail("isConnected"); }
}
