// Display visual -> the one Qt's windows use.
//   default visual true colour, 16 bits or more -> Qt's default
//   otherwise a true-colour visual of 24, 32 or 16 bits the display offers -> that visual
//   none -> not paintable: Qt would paint nothing at all (its raster engine has no palette
//           formats), so the program says so and ends
//   no display to connect to -> Qt's default, and Qt's own start-up reports it
//   a display named that refuses the connection (no server, access denied) -> refused, where X
//           is the platform: Qt's X libraries would print their own lines before failing
#include "start/screen_visual.h"

#include <fcntl.h>
#include <unistd.h>
#include <xcb/xcb.h>
#include <array>
#include <cstdlib>
#include <string_view>

namespace forms::detail {

namespace {

bool isTrueColour(const xcb_visualtype_t& v) { return v._class == XCB_VISUAL_CLASS_TRUE_COLOR; }

// The screen's visuals of depth `depth`, handed to `found` until it returns true.
template <class Found>
bool anyVisual(const xcb_screen_t* screen, unsigned depth, Found found) {
    for (auto d = xcb_screen_allowed_depths_iterator(screen); d.rem; xcb_depth_next(&d)) {
        if (d.data->depth != depth) continue;
        for (auto v = xcb_depth_visuals_iterator(d.data); v.rem; xcb_visualtype_next(&v))
            if (found(*v.data)) return true;
    }
    return false;
}

ScreenVisual visualOf(const xcb_screen_t* screen) {
    ScreenVisual result;
    if (screen->root_depth >= 16 &&
        anyVisual(screen, screen->root_depth, [&](const xcb_visualtype_t& v) {
            return v.visual_id == screen->root_visual && isTrueColour(v);
        }))
        return result;
    for (const unsigned depth : std::array{24u, 32u, 16u}) {
        if (anyVisual(screen, depth, [&](const xcb_visualtype_t& v) {
                if (isTrueColour(v)) result.id = v.visual_id;
                return isTrueColour(v);
            }))
            return result;
    }
    result.paintable = false;
    return result;
}

}  // namespace

// While it lives, what is written to stderr goes nowhere: libxcb prints a refusing server's
// reason there, and the program says what failed in a line of its own language instead.
class QuietStderr {
  public:
    QuietStderr() : saved_(dup(STDERR_FILENO)) {
        const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (saved_ >= 0 && null >= 0) dup2(null, STDERR_FILENO);
        if (null >= 0) close(null);
    }
    ~QuietStderr() {
        if (saved_ < 0) return;
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

  private:
    int saved_;
};

ScreenVisual screenVisual(std::string_view platform) {
    if (!platform.empty() && platform.substr(0, 3) != "xcb") return {};
    int screenNumber = 0;
    xcb_connection_t* connection = nullptr;
    {
        const QuietStderr quiet;
        connection = xcb_connect(nullptr, &screenNumber);
    }
    ScreenVisual result;
    if (!xcb_connection_has_error(connection)) {
        auto screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
        for (int i = 0; i < screenNumber && screens.rem; ++i) xcb_screen_next(&screens);
        if (screens.rem) result = visualOf(screens.data);
    } else {
        // Without a platform named, Qt may take Wayland where a compositor is named.
        const char* display = std::getenv("DISPLAY");
        const char* wayland = std::getenv("WAYLAND_DISPLAY");
        result.refused = display && *display && (!platform.empty() || !wayland || !*wayland);
    }
    xcb_disconnect(connection);
    return result;
}

}  // namespace forms::detail
