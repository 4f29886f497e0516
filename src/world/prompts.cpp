/*
 * Shows warnings and small dialogs, and returns each answer as an optional that is empty after
 * Cancel or an unusable size.
 */
#include "world/prompts.h"

#include "kit/dialog.h"
#include "kit/user.h"
#include "records/results.h"
#include "resources/resource.h"

namespace quellborian {

void warnUser(std::string_view message) {
    flushResults();
    kit::user().tell(kit::Severity::Warning, message);
}

template <std::size_t Rank>
std::optional<Cell<Rank>> askSize(int dialogNumber, const std::array<int, Rank>& fields) {
    kit::Dialog& dialog = kit::dialog(dialogNumber);
    if (!dialog.show()) return std::nullopt;

    Cell<Rank> size{};
    for (std::size_t axis = 0; axis < Rank; ++axis) {
        size[axis] = dialog.integer(fields[axis]);
        // Zero passes. The first negative axis ends the loop, so the user sees one warning even if
        // several fields are wrong.
        if (size[axis] < 0) {
            warnUser("Each size must be a whole number from 0 to 2147483647. No map was made.");
            return std::nullopt;
        }
    }
    return size;
}

// The template's body is visible only here, so each rank that other files use must be
// instantiated.
template std::optional<Cell<2>> askSize(int, const std::array<int, 2>&);
template std::optional<Cell<3>> askSize(int, const std::array<int, 3>&);

std::optional<float> askCutoff() {
    kit::Dialog& dialog = kit::dialog(resource::kCutoffDialog);
    if (!dialog.show()) return std::nullopt;
    return dialog.real(resource::kCutoffField);
}

}  // namespace quellborian
