#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "kit/dialog.h"

namespace quellborian::kit {

struct Event {
    enum class Kind {
        Command,
        Expose,  ///< The window was shown or restored. Being uncovered needs no event.
        Resize,
        Close,
    };

    Kind kind;
    int command = 0;  ///< The number of the menu item.
};

struct FileRequest {
    enum class Purpose {
        Open,  ///< The file must exist.
        Save,  ///< Its folder must exist, and overwriting needs the user's consent.
    };

    Purpose purpose;
    std::string_view title;
    std::string_view filter;         ///< "Text (*.txt)"
    std::filesystem::path folder{};  ///< Where this does not exist, the current folder.
    std::filesystem::path proposedName{};
};

enum class Severity { Warning, Fatal };

/// Every way in which the program waits for a person: the one seam at which a test stands in.
class User {
public:
    virtual ~User() = default;

    virtual Event nextEvent() = 0;

    /// Leaves the user's entries in `dialog`; true after OK. Programs call Dialog::show().
    virtual bool fillIn(Dialog& dialog) = 0;

    /// An absolute path, or nothing after Cancel.
    virtual std::optional<std::filesystem::path> chooseFile(const FileRequest& request) = 0;

    /// A message box.
    virtual void tell(Severity severity, std::string_view message) = 0;
};

/// The person at the window, or whoever stands in.
User& user();

/// A null `standIn` brings the person at the window back.
void replaceUser(User* standIn);

/// Blocks until there is an event. Those that came during a command follow it, in their order.
inline Event nextEvent() {
    return user().nextEvent();
}

}  // namespace quellborian::kit
