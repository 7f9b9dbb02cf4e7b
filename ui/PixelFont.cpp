/*
 * Builds a QFont from a family name, a pixel size and boldness.
 */
#include "PixelFont.h"

namespace ui {

QFont pixelFont(const QString& family, int pixels, bool bold)
{
    QFont font(family);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

} // namespace ui
