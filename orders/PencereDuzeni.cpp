/*
 * Builds the shared layouts of the account's windows: a marginless vertical layout topped by a
 * grid, right-aligned button rows, a two-button dialog row, and captioned bold value rows.
 */
#include "PencereDuzeni.h"

#include "PixelFont.h"
#include "PlainLabel.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

QVBoxLayout* PencereDuzeni::izgaraIle(QWidget& window, QWidget* grid)
{
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Stretch 1 gives the grid all the spare height; rows added later keep their natural height.
    layout->addWidget(grid, 1);
    return layout;
}

void PencereDuzeni::sagdaDugmeler(QVBoxLayout& layout, std::initializer_list<QPushButton*> buttons)
{
    auto* row = new QHBoxLayout;
    row->setContentsMargins(6, 4, 6, 6);
    // The leading stretch pushes the buttons to the right edge.
    row->addStretch(1);
    for (QPushButton* button : buttons) {
        button->setFixedWidth(130);
        button->setAutoDefault(false);
        row->addWidget(button);
    }
    layout.addLayout(row);
}

void PencereDuzeni::dialogDugmeleri(QVBoxLayout& layout, QPushButton* Button1,
                                    QPushButton* Button2)
{
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2->setObjectName(QStringLiteral("Button2"));
    auto* row = new QHBoxLayout;
    row->addWidget(Button1);
    // The stretch between the two buttons holds Button1 at the left and Button2 at the right.
    row->addStretch(1);
    row->addWidget(Button2);
    for (QPushButton* button : {Button1, Button2})
        button->setAutoDefault(false);
    layout.addLayout(row);
}

QLabel* PencereDuzeni::degerSatiri(QFormLayout& layout, const QString& caption, const char* name)
{
    // Works like FormSatiri::ekle, except that the label is a ui::PlainLabel.
    auto* value = new ui::PlainLabel(layout.parentWidget());
    value->setObjectName(QLatin1String(name));
    value->setFont(ui::pixelFont(QStringLiteral("Tahoma"), 13, true));
    layout.addRow(caption, value);
    return value;
}
