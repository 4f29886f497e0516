#pragma once

#include "kit/window.h"

namespace quellborian::resource {

/// The caption, the menu bar and the icon.
kit::WindowTemplate windowTemplate();

}  // namespace quellborian::resource
