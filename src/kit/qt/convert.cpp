/*
 * Converts text, fonts and pictures from the kit's types to Qt's, and file names back from Qt's.
 */
#include "kit/qt/convert.h"

namespace quellborian::kit {
namespace {

// Qt tries the families in order, so the later ones serve where the first is not installed.
QStringList familiesOf(Typeface typeface) {
    switch (typeface) {
        case Typeface::Arial: return {"Arial", "Liberation Sans"};
        case Typeface::CourierNew: return {"Courier New", "Liberation Mono"};
        case Typeface::MsSansSerif:
            return {"Microsoft Sans Serif", "MS Sans Serif", "Liberation Sans"};
        case Typeface::TimesNewRoman: return {"Times New Roman", "Liberation Serif"};
    }
    return {};
}

}  // namespace

QString toQString(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::filesystem::path toPath(const QString& name) {
    return std::filesystem::path(name.toStdU16String()).make_preferred();
}

QFont toQFont(Typeface typeface) {
    return QFont(familiesOf(typeface));
}

QImage toQImage(const Canvas& canvas) {
    // A Pixel already has the layout of RGB32, and rows of 32-bit pixels need no padding, so the
    // memory serves as it is.
    return {reinterpret_cast<const uchar*>(canvas.pixels().data()), canvas.width(), canvas.height(),
            QImage::Format_RGB32};
}

}  // namespace quellborian::kit
