#pragma once

#include <memory>

#include "kit/dialog.h"

namespace quellborian::kit {

/// A dialog with a progress bar, on the screen for as long as this lives. It takes no input.
class ProgressDialog {
public:
    /// The bar runs from stage 1 to `lastStage`.
    ProgressDialog(const DialogTemplate& layout, int lastStage);
    ~ProgressDialog();
    ProgressDialog(const ProgressDialog&) = delete;
    ProgressDialog& operator=(const ProgressDialog&) = delete;

    void advanceTo(int stage);

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace quellborian::kit
