#include "run.h"

#include <unistd.h>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <stdexcept>

namespace xbench {

namespace {

constexpr double startLimit = 20;    // s for the first window to appear
constexpr double stepLimit = 10;     // s for a step's window, drawing or close
constexpr double hoverQuiet = 0.05;  // s without drawing after the pointer moved
constexpr double pressLimit = 2;     // s for a control's pressed look to be drawn
constexpr double pressQuiet = 0.05;  // s without drawing after the button went down
constexpr double endQuiet = 0.04;    // s without drawing that end a step
// A picture still counts as the final one with this share of its pixels different: a text
// caret may blink in between.
constexpr double pictureTolerance = 0.002;

int pixels(int twips) { return (twips + 7) / 15; }

bool sameWithin(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
    if (a.size() != b.size()) return false;
    const auto limit = static_cast<size_t>(pictureTolerance * static_cast<double>(a.size()));
    size_t different = 0;
    for (size_t i = 0; i < a.size() && different <= limit; ++i) different += a[i] != b[i];
    return different <= limit;
}

bool severalColours(const std::vector<uint32_t>& pixels) {
    return std::any_of(pixels.begin(), pixels.end(), [&](uint32_t p) { return p != pixels[0]; });
}

void writePpm(const std::string& path, const Window& w, const std::vector<uint32_t>& pixels) {
    if (pixels.empty()) return;
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return;
    std::fprintf(f, "P6\n%d %d\n255\n", w.width, w.height);
    for (uint32_t p : pixels) {
        const unsigned char rgb[3] = {static_cast<unsigned char>(p >> 16),
                                      static_cast<unsigned char>(p >> 8),
                                      static_cast<unsigned char>(p)};
        std::fwrite(rgb, 1, 3, f);
    }
    std::fclose(f);
}

class Runner {
  public:
    Runner(Session& session, Screen& screen, const std::string& path, const RunOptions& options)
        : screen_(screen), options_(options), name_(std::filesystem::path(path).filename()) {
        if (access(path.c_str(), X_OK) != 0)
            throw std::runtime_error(path + " is not built: ./run bench builds it");
        screen_.reset();
        screen_.startPictures();
        start_ = now();
        child_ = std::make_unique<Child>(std::vector<std::string>{path}, session.environment(),
                                         session.file(name_ + ".log"));
    }

    void watchStart(Measurement& m) {
        wait([&] { return screen_.newest(false) != nullptr; }, start_ + startLimit,
             "no window was mapped");
        const Window first = *screen_.newest(false);
        screen_.waitUntil([&] { return child_->exited(); }, first.mappedAt + options_.settle);
        if (child_->exited()) fail("the program ended during its start");
        const Window settled = *screen_.find(first.id);
        const std::vector<uint32_t> finalPicture = screen_.picture(settled);
        const std::vector<Picture> pictures = screen_.stopPictures();
        if (pictures.empty() || finalPicture.empty() || !severalColours(finalPicture))
            fail("the first window was never painted");
        // Painted: the first picture that is already the final one; if none is (the window
        // still changed at the end), the last.
        const auto match = std::find_if(pictures.begin(), pictures.end(), [&](const Picture& p) {
            return sameWithin(p.pixels, finalPicture);
        });
        m.mapped = first.mappedAt - start_;
        m.painted = (match == pictures.end() ? pictures.back().time : match->time) - start_;
        picture("start", settled, finalPicture);
    }

    void perform(const Step& step, size_t index, Measurement& m) {
        const auto [x, y] = point(step.at);
        screen_.movePointer(x, y);
        screen_.settle(hoverQuiet, now() + stepLimit);
        const Window* newest = screen_.newest(false);
        before_ = {screen_.maps(), newest ? newest->id : 0};
        double took = 0;
        if (step.action == Step::Key) {
            const Input key = mark();
            screen_.key(step.keysym, true);
            screen_.key(step.keysym, false);
            took = until(step, key);
        } else {
            const Input press = mark();
            screen_.button(true);
            if (step.from == Step::Press)
                took = until(step, press);
            else
                afterPress(step, press);
            const Input release = mark();
            screen_.button(false);
            if (step.from == Step::Release) took = until(step, release);
            screen_.settle(endQuiet, now() + stepLimit);
            for (char c : step.text) {
                screen_.type(c);
                screen_.settle(endQuiet, now() + stepLimit);
            }
        }
        if (step.name.empty()) return;
        m.steps[step.name].push_back(took);
        const Window* w = screen_.newest(false);
        if (w && !options_.picturesPrefix.empty()) {
            const Window copy = *w;
            picture(std::to_string(index), copy, screen_.picture(copy));
        }
    }

    Usage end() { return child_->end(); }

  private:
    struct Before {
        int maps;             // before the step's first input
        xcb_window_t newest;  // the newest window then, not a popup
    };

    // The moment just before an input is sent, and the drawings seen until then: taken before
    // the input, so that no answer to it can come earlier.
    struct Input {
        double at;
        long drawn;
    };

    Input mark() const { return {now(), screen_.damages()}; }

    // A control draws its pressed look; that drawing is waited for, so that a late one is not
    // taken for the answer to the release.
    void afterPress(const Step& step, Input press) {
        if (step.at.kind == Target::Control)
            screen_.waitUntil([&] { return screen_.damages() > press.drawn; }, now() + pressLimit);
        screen_.settle(pressQuiet, now() + stepLimit);
    }

    [[noreturn]] void fail(const std::string& what) {
        child_->end(0.5);
        throw RunFailed(name_ + ": " + what + child_->logTail());
    }

    // Waits for done(); the program's end or the deadline is a failure.
    void wait(const std::function<bool()>& done, double deadline, const std::string& what) {
        if (screen_.waitUntil([&] { return done() || child_->exited(); }, deadline) && done())
            return;
        // The X server may still have events of the program's last moments in hand.
        if (child_->exited() && screen_.waitUntil(done, now() + 0.5)) return;
        fail(child_->exited() ? "the program ended: " + what : what);
    }

    // Waits for the step's end and returns its time from the input.
    double until(const Step& step, Input input) {
        const double from = input.at;
        const double deadline = from + stepLimit;
        const std::string what = "step \"" + step.name + "\" got no ";
        switch (step.until) {
            case Step::Settled:
                screen_.settle(endQuiet, deadline);
                return 0;
            case Step::Repainted:
                wait([&] { return screen_.damages() > input.drawn; }, deadline,
                     what + "drawing in 10 s");
                break;
            case Step::NewWindow:
                wait(
                    [&] {
                        for (bool popup : {false, true}) {
                            const Window* w = screen_.newest(popup);
                            if (w && w->mapOrder > before_.maps && w->drawnAt > 0) return true;
                        }
                        return false;
                    },
                    deadline, what + "new window in 10 s");
                break;
            case Step::Closed: {
                const xcb_window_t id = before_.newest;
                wait(
                    [&] {
                        const Window* w = screen_.find(id);
                        return !w || w->unmappedAt >= from;
                    },
                    deadline, what + "close in 10 s");
                const Window* w = screen_.find(id);
                return w ? w->unmappedAt - from : 0;
            }
        }
        screen_.settle(endQuiet, deadline);
        return screen_.lastDamage() - from;
    }

    std::pair<int, int> point(const Target& t) {
        const bool popup = t.kind == Target::PopupEntry;
        const Window* found = screen_.newest(popup);
        if (!found) fail(popup ? "no menu or list is open" : "no window is open");
        const Window& w = *found;
        const int clientTop = w.height - pixels(t.clientHeight);
        switch (t.kind) {
            case Target::Control: {
                const int left = pixels(t.left), right = pixels(t.left + t.width);
                const int x = t.spot == Target::LeftEnd    ? left + 8
                              : t.spot == Target::RightEnd ? right - 8
                                                           : (left + right) / 2;
                return {w.x + x, w.y + clientTop + (pixels(t.top) + pixels(t.top + t.height)) / 2};
            }
            case Target::MenuBar:
                if (clientTop < 8) fail("the window has no menu bar");
                return {w.x + t.x, w.y + clientTop / 2};
            case Target::PopupEntry:
                return {w.x + w.width / 2, w.y + w.height * (2 * t.entry + 1) / (2 * t.entries)};
            case Target::WindowMiddle:
                break;
        }
        return {w.x + w.width / 2, w.y + w.height / 2};
    }

    void picture(const std::string& label, const Window& w, const std::vector<uint32_t>& pixels) {
        if (!options_.picturesPrefix.empty())
            writePpm(options_.picturesPrefix + name_ + "-" + label + ".ppm", w, pixels);
    }

    Screen& screen_;
    const RunOptions& options_;
    std::string name_;
    double start_ = 0;
    std::unique_ptr<Child> child_;
    Before before_{};
};

}  // namespace

Measurement run(Session& session, Screen& screen, const std::string& path,
                const std::vector<Step>& steps, const RunOptions& options) {
    Runner runner(session, screen, path, options);
    Measurement m;
    runner.watchStart(m);
    for (size_t i = 0; i < steps.size(); ++i) runner.perform(steps[i], i, m);
    m.usage = runner.end();
    return m;
}

}  // namespace xbench
