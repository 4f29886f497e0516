#pragma once

#include <QFont>
#include <QImage>
#include <QString>
#include <filesystem>
#include <string_view>

#include "kit/canvas.h"
#include "kit/typeface.h"

namespace quellborian::kit {

QString toQString(std::string_view utf8);

std::filesystem::path toPath(const QString& name);

QFont toQFont(Typeface typeface);

/// A view of the canvas's pixels, not a copy: valid until the canvas is resized.
QImage toQImage(const Canvas& canvas);

}  // namespace quellborian::kit
