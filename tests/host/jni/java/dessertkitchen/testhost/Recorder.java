package dessertkitchen.testhost;

import java.lang.reflect.Method;
import java.util.ArrayList;
import java.util.List;

// What the test hosts were asked, each call as its method's name followed by its arguments.
public final class Recorder {
    private static final List<String[]> calls = new ArrayList<>();

    public static synchronized void record(String method, String... arguments) {
        String[] call = new String[arguments.length + 1];
        call[0] = method;
        System.arraycopy(arguments, 0, call, 1, arguments.length);
        calls.add(call);
    }

    // The calls so far, which are then forgotten.
    public static synchronized String[][] take() {
        String[][] taken = calls.toArray(new String[0][]);
        calls.clear();
        return taken;
    }

    // Calls a native callback without arguments, and returns once it has run.
    public static void callBack(Class<?> owner, String name, boolean onThreadOfItsOwn) throws Throwable {
        Method callback = owner.getMethod(name);
        if (!onThreadOfItsOwn) {
            callback.invoke(null);
            return;
        }
        Throwable[] failure = new Throwable[1];
        Thread thread = new Thread(() -> {
            try {
                callback.invoke(null);
            } catch (Throwable caught) {
                failure[0] = caught;
            }
        });
        thread.start();
        thread.join();
        if (failure[0] != null)
            throw failure[0];
    }
}
