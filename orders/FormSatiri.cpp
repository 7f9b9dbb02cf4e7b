/*
 * Adds one form row of caption and value label, naming the label and giving it bold Tahoma at size
 * 13.
 */
#include "FormSatiri.h"

#include "PixelFont.h"

#include <QFormLayout>
#include <QLabel>

QLabel* FormSatiri::ekle(QFormLayout& layout, const QString& caption, const char* name)
{
    auto* value = new QLabel(layout.parentWidget());
    value->setObjectName(QLatin1String(name));
    value->setFont(ui::pixelFont(QStringLiteral("Tahoma"), 13, true));
    layout.addRow(caption, value);
    return value;
}
