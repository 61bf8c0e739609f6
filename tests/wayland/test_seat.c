/* A weston module for the tests: a seat with a keyboard that the test types on, and a log of
 * the windows that take its focus.
 *
 * The headless backend has no input devices. This module adds a seat whose keyboard follows
 * the shell's focus and writes one line to $GREET_SEAT_LOG each time a window takes the focus:
 * "focus window=N title=... app_id=...", N counting the windows in the order they first took
 * it (menus are left out). It reads commands from the named pipe $GREET_SEAT_COMMANDS,
 * one a line:
 *   key CODE...  releases the keys still held, then presses the evdev key codes in order and
 *                holds them, as a hand does while the program answers: weston takes a menu's
 *                grab only with the serial of the last key event, so a release sent at once
 *                would close the menu that the press opens
 *   release      releases the keys held, in reverse order
 *   close        asks every window to close, as its close box does
 * Keys do not repeat, however long they are held.
 */
#include <libweston-desktop/libweston-desktop.h>
#include <libweston/libweston.h>

#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

/* libweston exports these to its backends without declaring them in its installed headers. */
void weston_seat_init(struct weston_seat* seat, struct weston_compositor* ec,
                      const char* seat_name);
int weston_seat_init_keyboard(struct weston_seat* seat, struct xkb_keymap* keymap);
void notify_key(struct weston_seat* seat, const struct timespec* time, uint32_t key,
                enum wl_keyboard_key_state state, enum weston_key_state_update update_state);

enum { max_held = 8, max_windows = 16 };

struct test_seat {
    struct weston_compositor* compositor;
    struct weston_seat seat;
    struct wl_listener focus_listener;
    uint32_t held[max_held];
    int held_count;
    struct weston_desktop_surface* windows[max_windows];
    int window_count;
    FILE* log;
    char line[256];
    size_t used;
};

/* The window's number, counted from 1 in the order the windows first took the focus. */
static int number_of(struct test_seat* ts, struct weston_desktop_surface* window) {
    for (int i = 0; i < ts->window_count; ++i)
        if (ts->windows[i] == window) return i + 1;
    if (ts->window_count == max_windows) return 0;
    ts->windows[ts->window_count++] = window;
    return ts->window_count;
}

static void focus_changed(struct wl_listener* listener, void* data) {
    struct test_seat* ts = wl_container_of(listener, ts, focus_listener);
    struct weston_keyboard* keyboard = data;
    if (!keyboard->focus) return;
    struct weston_desktop_surface* window = weston_surface_get_desktop_surface(keyboard->focus);
    if (!window) return;
    const char* title = weston_desktop_surface_get_title(window);
    const char* app_id = weston_desktop_surface_get_app_id(window);
    if (!title && !app_id) return; /* a menu */
    fprintf(ts->log, "focus window=%d title=%s app_id=%s\n", number_of(ts, window),
            title ? title : "", app_id ? app_id : "");
    fflush(ts->log);
}

static void key(struct test_seat* ts, uint32_t code, enum wl_keyboard_key_state state) {
    struct timespec now;
    weston_compositor_get_time(&now);
    notify_key(&ts->seat, &now, code, state, STATE_UPDATE_AUTOMATIC);
}

static void release_held(struct test_seat* ts) {
    while (ts->held_count > 0) key(ts, ts->held[--ts->held_count], WL_KEYBOARD_KEY_STATE_RELEASED);
}

static void press(struct test_seat* ts, char* codes) {
    release_held(ts);
    for (char* word = strtok(codes, " "); word && ts->held_count < max_held;
         word = strtok(NULL, " ")) {
        ts->held[ts->held_count] = (uint32_t)strtoul(word, NULL, 10);
        key(ts, ts->held[ts->held_count++], WL_KEYBOARD_KEY_STATE_PRESSED);
    }
}

/* The shell puts a window's view in its layer when it maps; the compositor's own view list
 * follows only at the next repaint. */
static void close_windows(struct test_seat* ts) {
    struct weston_layer* layer;
    wl_list_for_each(layer, &ts->compositor->layer_list, link) {
        struct weston_view* view;
        wl_list_for_each(view, &layer->view_list.link, layer_link.link) {
            struct weston_desktop_surface* window =
                weston_surface_get_desktop_surface(view->surface);
            if (window) weston_desktop_surface_close(window);
        }
    }
}

static void run(struct test_seat* ts, char* command) {
    if (strncmp(command, "key ", 4) == 0)
        press(ts, command + 4);
    else if (strcmp(command, "release") == 0)
        release_held(ts);
    else if (strcmp(command, "close") == 0)
        close_windows(ts);
}

static int commands_readable(int fd, uint32_t mask, void* data) {
    (void)mask;
    struct test_seat* ts = data;
    ssize_t n = read(fd, ts->line + ts->used, sizeof ts->line - 1 - ts->used);
    if (n <= 0) return 0;
    ts->used += (size_t)n;
    ts->line[ts->used] = '\0';
    char* end;
    while ((end = strchr(ts->line, '\n'))) {
        *end = '\0';
        run(ts, ts->line);
        ts->used -= (size_t)(end + 1 - ts->line);
        memmove(ts->line, end + 1, ts->used + 1);
    }
    if (ts->used == sizeof ts->line - 1) ts->used = 0; /* a line too long: dropped */
    return 0;
}

WL_EXPORT int wet_module_init(struct weston_compositor* compositor, int* argc, char* argv[]) {
    (void)argc;
    (void)argv;
    const char* log = getenv("GREET_SEAT_LOG");
    const char* commands = getenv("GREET_SEAT_COMMANDS");
    if (!log || !commands) return -1;
    struct test_seat* ts = calloc(1, sizeof *ts);
    if (!ts) return -1;
    ts->compositor = compositor;
    ts->log = fopen(log, "a");
    /* Read and write, so the pipe never reads as ended between two writers. */
    int fd = open(commands, O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (!ts->log || fd < 0) return -1;
    compositor->kb_repeat_rate = 0; /* sent to the clients with the keyboard: no repeat */
    weston_seat_init(&ts->seat, compositor, "test");
    if (weston_seat_init_keyboard(&ts->seat, NULL) < 0) return -1;
    ts->focus_listener.notify = focus_changed;
    wl_signal_add(&weston_seat_get_keyboard(&ts->seat)->focus_signal, &ts->focus_listener);
    wl_event_loop_add_fd(wl_display_get_event_loop(compositor->wl_display), fd, WL_EVENT_READABLE,
                         commands_readable, ts);
    return 0;
}
