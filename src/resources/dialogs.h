#pragma once

#include "kit/dialog.h"

namespace quellborian::resource {

/// The layout, initial values and ranges of the dialog of that number.
const kit::DialogTemplate& dialogTemplate(int number);

}  // namespace quellborian::resource
