/* Counts the bells rung on an X display and keeps the running count in a file.
 *
 * A Win32 program's MessageBeep reaches the X server as a core bell; with no audio device the
 * only trace it leaves is the XkbBellNotify event the server sends to clients that asked for it.
 * The end-to-end driver reads the count from the file through Wine's Z: drive.
 *
 * Usage: bellcount FILE     (display from $DISPLAY)
 * The file holds one decimal number and a newline. It is replaced atomically (write, rename) so a
 * reader never sees it half written. "0" is written once the event selection is in place, so a
 * caller can wait for the file to know that no later bell is missed. */
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static void write_count(const char *path, const char *tmp, unsigned long count)
{
    FILE *f = fopen(tmp, "w");
    if (!f) {
        perror(tmp);
        exit(1);
    }
    fprintf(f, "%lu\n", count);
    if (fclose(f) != 0 || rename(tmp, path) != 0) {
        perror(path);
        exit(1);
    }
}

int main(int argc, char **argv)
{
    if (argc != 2) {
        fprintf(stderr, "usage: %s COUNT-FILE\n", argv[0]);
        return 2;
    }
    const char *path = argv[1];
    size_t len = strlen(path);
    char *tmp = malloc(len + 5);
    if (!tmp)
        return 1;
    memcpy(tmp, path, len);
    memcpy(tmp + len, ".tmp", 5);

    int event_base, error_base, major = XkbMajorVersion, minor = XkbMinorVersion, reason;
    Display *dpy = XkbOpenDisplay(NULL, &event_base, &error_base, &major, &minor, &reason);
    if (!dpy) {
        fprintf(stderr, "bellcount: cannot open display with XKB (reason %d)\n", reason);
        return 1;
    }
    if (!XkbSelectEvents(dpy, XkbUseCoreKbd, XkbBellNotifyMask, XkbBellNotifyMask)) {
        fprintf(stderr, "bellcount: XkbSelectEvents failed\n");
        return 1;
    }
    XSync(dpy, False);

    unsigned long count = 0;
    write_count(path, tmp, count);
    for (;;) {
        XEvent ev;
        XNextEvent(dpy, &ev); /* returns only on an event; exits (via Xlib) when the display goes */
        if (ev.type == event_base) {
            XkbEvent *xkb = (XkbEvent *)&ev;
            if (xkb->any.xkb_type == XkbBellNotify)
                write_count(path, tmp, ++count);
        }
    }
}
