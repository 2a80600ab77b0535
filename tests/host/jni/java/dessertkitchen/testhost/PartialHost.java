package dessertkitchen.testhost;

// A host of an older make: no showAd, no isConnected, and showMoreApps takes a number.
public final class PartialHost {
    public static void hideAd() { Recorder.record("hideAd"); }
    public static void showMoreApps(int address) { Recorder.record("showMoreApps"); }
}
