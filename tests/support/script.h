#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "kit/user.h"
#include "kit/window.h"
#include "resources/resource.h"

namespace quellborian {

/// What is typed into a dialog, by field number. A list takes its item's number, a switch "1".
using Entries = std::map<int, std::string>;

struct DialogAnswer {
    int dialog;
    Entries entries;
    bool confirmed;
};

/// An empty name cancels the file dialog; a relative one is in the current folder.
struct FileAnswer {
    std::filesystem::path name;
};

/// Runs while the program waits for the user.
using Probe = std::function<void()>;

using Step = std::variant<kit::Event, DialogAnswer, FileAnswer, Probe>;
using Script = std::vector<Step>;

inline Step menu(int command) {
    return kit::Event{kit::Event::Kind::Command, command};
}

inline Step expose() {
    return kit::Event{kit::Event::Kind::Expose};
}

inline Step ok(int dialog, Entries entries = {}) {
    return DialogAnswer{dialog, std::move(entries), true};
}

inline Step cancel(int dialog, Entries entries = {}) {
    return DialogAnswer{dialog, std::move(entries), false};
}

inline Step pick(std::filesystem::path name) {
    return FileAnswer{std::move(name)};
}

inline Step cancelFile() {
    return FileAnswer{};
}

struct Outcome {
    int exitCode = 0;
    std::vector<std::string> messages;
};

/// Runs the program's event loop with a user who follows `script` and then closes the window.
/// Throws std::logic_error if the program asks for anything else than the script's next step.
Outcome runScript(const Script& script);

/// The real main window, on a platform that needs no display.
kit::Window openOffscreenWindow();

/// Puts the program into the state of its start, with a blank picture of that many pixels.
void restartProgram(int width = 1536, int height = 864);

}  // namespace quellborian
