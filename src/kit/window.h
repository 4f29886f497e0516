#pragma once

#include <chrono>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "kit/canvas.h"

namespace quellborian::kit {

struct MenuItem {
    std::string_view text;  ///< An ampersand stands before the mnemonic letter.
    int command;
};

/// An entry of the menu bar: a pop-up menu, or a command itself if it has no items.
struct MenuBarEntry {
    MenuItem heading;
    std::vector<MenuItem> items{};
};

struct WindowTemplate {
    std::string_view caption;
    std::vector<MenuBarEntry> menuBar;
    std::span<const unsigned char> pngIcon;
};

/// The main window, centred on 80% of the screen. There is one, and the kit works while it lives.
class Window {
public:
    explicit Window(const WindowTemplate& layout);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

/// The window's picture. It reaches the screen whenever the program waits for the user, and changes
/// its size only within nextEvent().
Canvas& canvas();

/// 30 pictures a second.
inline constexpr std::chrono::milliseconds kRefreshInterval{34};

/// Lets a long command show what it has drawn, once in kRefreshInterval at most. Takes no input.
void showPictureIfDue();

}  // namespace quellborian::kit
