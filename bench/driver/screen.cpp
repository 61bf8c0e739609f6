/*
 * Turns the X event stream into a list of windows with times, and sends fake input back through
 * XTEST. The constructor asks for events about the root's children, and handle() updates the
 * window list, the counters and the pictures from them. Outside reset(), events are taken only in
 * waitUntil(), which settle() also uses, so the window state stands still between waits. Times are
 * read from now() when an event is handled, and deadlines are points on that same clock.
 */
#include "screen.h"

#include "stop.h"

#include <fcntl.h>
#include <poll.h>
#include <xcb/xtest.h>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <stdexcept>

namespace xbench {

namespace {

constexpr uint32_t shiftKeysym = 0xffe1;

template <class T>
struct Freed {
    T* p;
    ~Freed() { std::free(p); }
};

}  // namespace

double now() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

Screen::Screen(const std::string& display) {
    connection_ = xcb_connect(display.c_str(), nullptr);
    if (xcb_connection_has_error(connection_))
        throw std::runtime_error("cannot connect to the X server " + display);
    fcntl(xcb_get_file_descriptor(connection_), F_SETFD, FD_CLOEXEC);
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(connection_, &xcb_damage_id);
    const xcb_query_extension_reply_t* test = xcb_get_extension_data(connection_, &xcb_test_id);
    if (!damage || !damage->present || !test || !test->present)
        throw std::runtime_error("the X server " + display + " lacks DAMAGE or XTEST");
    // DAMAGE expects a client to announce its version before its other requests; the answer itself
    // isn't needed.
    std::free(xcb_damage_query_version_reply(connection_,
                                             xcb_damage_query_version(connection_, 1, 1), nullptr));
    damageEvent_ = static_cast<uint8_t>(damage->first_event + XCB_DAMAGE_NOTIFY);

    const xcb_setup_t* setup = xcb_get_setup(connection_);
    root_ = xcb_setup_roots_iterator(setup).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);

    minKeycode_ = setup->min_keycode;
    const auto count = static_cast<uint8_t>(setup->max_keycode - setup->min_keycode + 1);
    Freed<xcb_get_keyboard_mapping_reply_t> map{xcb_get_keyboard_mapping_reply(
        connection_, xcb_get_keyboard_mapping(connection_, minKeycode_, count), nullptr)};
    if (!map.p) throw std::runtime_error("no keyboard mapping from the X server");
    keysymsPerKeycode_ = map.p->keysyms_per_keycode;
    const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(map.p);
    keymap_.assign(syms, syms + xcb_get_keyboard_mapping_keysyms_length(map.p));
    // The round trip in reset() also makes sure that the server has taken the event mask before
    // the constructor returns.
    reset();
}

Screen::~Screen() { xcb_disconnect(connection_); }

void Screen::reset() {
    // The server answers in order, so once this reply is here, the events sent before it are
    // queued and the loop below can drop them. Without it a late event of an old window could
    // reach the new list.
    std::free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) std::free(event);
    windows_.clear();
    maps_ = 0;
    lastDamage_ = -1;
    damages_ = 0;
    picturing_ = false;
    pictured_ = 0;
    pictures_.clear();
}

// The pointer leads into windows_, so it holds only until the next create event is handled or
// reset() runs.
const Window* Screen::newest(bool popup) const {
    const Window* best = nullptr;
    for (const Window& w : windows_)
        if (w.mapOrder && w.popup == popup && (!best || w.mapOrder > best->mapOrder)) best = &w;
    return best;
}

// An unmapped window is still found, so that its unmappedAt can be read. The pointer lives no
// longer than newest()'s.
const Window* Screen::find(xcb_window_t id) const {
    for (const Window& w : windows_)
        if (w.id == id) return &w;
    return nullptr;
}

Window* Screen::findMutable(xcb_window_t id) { return const_cast<Window*>(find(id)); }

void Screen::handle(xcb_generic_event_t* event) {
    // Taken first, so that the time spent fetching a picture below isn't added to the drawing's
    // time.
    const double t = now();
    // The top bit marks events that a client sent with SendEvent; left in, it would keep them from
    // matching a branch.
    const uint8_t type = event->response_type & 0x7f;
    if (type == XCB_CREATE_NOTIFY) {
        const auto* e = reinterpret_cast<xcb_create_notify_event_t*>(event);
        if (e->parent != root_) return;
        // The damage object exists before the program can draw into its new window.
        Window w{.id = e->window,
                 .damage = xcb_generate_id(connection_),
                 .x = e->x,
                 .y = e->y,
                 .width = e->width,
                 .height = e->height,
                 .popup = e->override_redirect != 0};
        xcb_damage_create(connection_, w.damage, w.id, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
        xcb_flush(connection_);
        windows_.push_back(w);
    } else if (type == XCB_CONFIGURE_NOTIFY) {
        const auto* e = reinterpret_cast<xcb_configure_notify_event_t*>(event);
        if (Window* w = findMutable(e->window)) {
            w->x = e->x;
            w->y = e->y;
            w->width = e->width;
            w->height = e->height;
        }
    } else if (type == XCB_MAP_NOTIFY) {
        const auto* e = reinterpret_cast<xcb_map_notify_event_t*>(event);
        if (Window* w = findMutable(e->window)) {
            w->popup = e->override_redirect != 0;
            // Counting from 1 keeps 0 free for unmapped windows. A window mapped again gets a
            // higher number and becomes the newest.
            w->mapOrder = ++maps_;
            w->mappedAt = t;
            // The first non-popup map after startPictures() is chosen, and later windows don't
            // replace it.
            if (picturing_ && !pictured_ && !w->popup) pictured_ = w->id;
        }
    } else if (type == XCB_UNMAP_NOTIFY) {
        const auto* e = reinterpret_cast<xcb_unmap_notify_event_t*>(event);
        if (Window* w = findMutable(e->window)) {
            w->mapOrder = 0;
            w->unmappedAt = t;
        }
    } else if (type == damageEvent_) {
        const auto* e = reinterpret_cast<xcb_damage_notify_event_t*>(event);
        // Level "non-empty" reports again only once the damage is taken away.
        xcb_damage_subtract(connection_, e->damage, XCB_NONE, XCB_NONE);
        xcb_flush(connection_);
        Window* w = findMutable(e->drawable);
        if (!w || !w->mapOrder) return;
        w->drawnAt = t;
        lastDamage_ = t;
        ++damages_;
        // The damage was taken away above, so a drawing that comes while the picture is fetched
        // raises an event of its own.
        if (w->id == pictured_) pictures_.push_back({t, picture(*w)});
    }
}

bool Screen::waitUntil(const std::function<bool()>& done, double deadline) {
    const int fd = xcb_get_file_descriptor(connection_);
    for (;;) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
            handle(event);
            std::free(event);
        }
        if (xcb_connection_has_error(connection_))
            throw std::runtime_error("the connection to the X server broke");
        checkStop();
        // Asked once the queue is empty and before the deadline is checked, so a condition that
        // holds wins even when time is up.
        if (done()) return true;
        if (now() >= deadline) return false;
        // A short timeout, so that conditions on time and on other processes are seen soon.
        pollfd p{fd, POLLIN, 0};
        poll(&p, 1, 1);
    }
}

void Screen::settle(double quiet, double deadline) {
    const double start = now();
    // Quiet counts from the call at the earliest: with quiet 0.2, a start at 10.0 and the last
    // drawing at 10.15, this ends at about 10.35. The result is dropped, so a passed deadline
    // looks the same to the caller.
    waitUntil([&] { return now() - std::max(start, lastDamage_) >= quiet; }, deadline);
}

void Screen::startPictures() {
    picturing_ = true;
    pictured_ = 0;
    pictures_.clear();
}

std::vector<Picture> Screen::stopPictures() {
    picturing_ = false;
    pictured_ = 0;
    return std::move(pictures_);
}

std::vector<uint32_t> Screen::picture(const Window& w) {
    std::vector<uint32_t> pixels;
    if (w.width <= 0 || w.height <= 0) return pixels;
    // An unmapped window gives an error instead of an image; the reply is then null and the result
    // stays empty.
    Freed<xcb_get_image_reply_t> image{xcb_get_image_reply(
        connection_,
        xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, w.id, 0, 0,
                      static_cast<uint16_t>(w.width), static_cast<uint16_t>(w.height), ~0u),
        nullptr)};
    const size_t count = static_cast<size_t>(w.width) * static_cast<size_t>(w.height);
    // 24-bit depth comes as 32 bits a pixel; the top byte is padding.
    if (!image.p || static_cast<size_t>(xcb_get_image_data_length(image.p)) < count * 4)
        return pixels;
    pixels.resize(count);
    std::memcpy(pixels.data(), xcb_get_image_data(image.p), count * 4);
    for (uint32_t& p : pixels) p &= 0xffffff;
    return pixels;
}

void Screen::movePointer(int x, int y) {
    xcb_test_fake_input(connection_, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root_,
                        static_cast<int16_t>(x), static_cast<int16_t>(y), 0);
    xcb_flush(connection_);
}

void Screen::button(bool down) {
    xcb_test_fake_input(connection_, down ? XCB_BUTTON_PRESS : XCB_BUTTON_RELEASE, 1,
                        XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_flush(connection_);
}

std::pair<xcb_keycode_t, bool> Screen::keyFor(uint32_t keysym) const {
    // The map holds one row of keysyms per key code, and only columns 0 (plain) and 1 (Shift)
    // count. With 7 keysyms a row and a lowest key code of 8, index 218 is row 31, column 1: key
    // code 39 with Shift.
    for (size_t i = 0; i < keymap_.size(); ++i) {
        const size_t column = i % static_cast<size_t>(keysymsPerKeycode_);
        if (keymap_[i] == keysym && column < 2)
            return {static_cast<xcb_keycode_t>(minKeycode_ +
                                               i / static_cast<size_t>(keysymsPerKeycode_)),
                    column == 1};
    }
    throw std::runtime_error("the X server's keyboard has no key for keysym " +
                             std::to_string(keysym));
}

// Whether the keysym needs Shift is ignored here, so a caller must hold Shift itself.
void Screen::key(uint32_t keysym, bool down) {
    xcb_test_fake_input(connection_, down ? XCB_KEY_PRESS : XCB_KEY_RELEASE, keyFor(keysym).first,
                        XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_flush(connection_);
}

void Screen::type(char c) {
    // Printable ASCII characters are their own keysyms.
    const auto [code, shifted] = keyFor(static_cast<unsigned char>(c));
    // The lookup came first, so a character without a key throws before anything is pressed. Shift
    // goes down before the key and up after it, so that it covers the whole press.
    if (shifted) key(shiftKeysym, true);
    xcb_test_fake_input(connection_, XCB_KEY_PRESS, code, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_test_fake_input(connection_, XCB_KEY_RELEASE, code, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    if (shifted) key(shiftKeysym, false);
    xcb_flush(connection_);
}

}  // namespace xbench
