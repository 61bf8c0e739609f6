// The benchmark's connection to its X server. It watches every top-level window from outside
// (created, moved, mapped, unmapped) with a DAMAGE object on each, so that every drawing into a
// window is reported with the time it arrived, and it sends input as a user would, through
// XTEST. Times are seconds of the monotonic clock.
#pragma once

#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace xbench {

double now();

struct Window {
    xcb_window_t id = 0;
    xcb_damage_damage_t damage = 0;
    int x = 0, y = 0, width = 0, height = 0;
    bool popup = false;      // override-redirect: a menu or a drop-down list
    int mapOrder = 0;        // its place among the maps since reset(), 0 while unmapped
    double mappedAt = -1;    // when it was last mapped
    double unmappedAt = -1;  // when it was last unmapped
    double drawnAt = -1;     // arrival of the latest drawing into it while mapped
};

struct Picture {
    double time;                   // arrival of the drawing it follows
    std::vector<uint32_t> pixels;  // 0xRRGGBB, row by row; empty if the window went away
};

class Screen {
  public:
    explicit Screen(const std::string& display);
    ~Screen();
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    // Forgets every window, once the server has sent all it had to say about earlier ones.
    void reset();
    // The newest mapped window of the kind, or nullptr.
    const Window* newest(bool popup) const;
    const Window* find(xcb_window_t id) const;
    // Maps seen since reset().
    int maps() const { return maps_; }
    // Arrival of the latest drawing into a mapped window, and how many there were.
    double lastDamage() const { return lastDamage_; }
    long damages() const { return damages_; }

    // Handles events until done() holds (true) or the deadline passes (false).
    bool waitUntil(const std::function<bool()>& done, double deadline);
    // Handles events until no mapped window was drawn into for `quiet` seconds, or the deadline.
    void settle(double quiet, double deadline);

    // Takes a picture of the next window that is mapped (not a popup) after each drawing into
    // it, until stopPictures().
    void startPictures();
    std::vector<Picture> stopPictures();
    std::vector<uint32_t> picture(const Window& window);

    void movePointer(int x, int y);
    void button(bool down);
    void key(uint32_t keysym, bool down);
    // Presses and releases the keys of one printable ASCII character, with Shift where needed.
    void type(char c);

  private:
    void handle(xcb_generic_event_t* event);
    Window* findMutable(xcb_window_t id);
    // The key code that yields the keysym, and whether it needs Shift.
    std::pair<xcb_keycode_t, bool> keyFor(uint32_t keysym) const;

    xcb_connection_t* connection_ = nullptr;
    xcb_window_t root_ = 0;
    uint8_t damageEvent_ = 0;
    std::vector<Window> windows_;
    int maps_ = 0;
    double lastDamage_ = -1;
    long damages_ = 0;
    bool picturing_ = false;
    xcb_window_t pictured_ = 0;
    std::vector<Picture> pictures_;
    xcb_keycode_t minKeycode_ = 0;
    int keysymsPerKeycode_ = 0;
    std::vector<xcb_keysym_t> keymap_;
};

}  // namespace xbench
