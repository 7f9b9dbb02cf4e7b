/*
 * Builds the strip under the cart grid: two fixed-width select buttons and a bold red warning
 * label that takes the remaining width. Button clicks are forwarded as the strip's own signals.
 * The owner writes the overdue warning through setWarning and reads it back through warning.
 */
#include "CartSelectionStrip.h"

#include "PlainLabel.h"
#include "UiPictures.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

using namespace ui;

CartSelectionStrip::CartSelectionStrip(QWidget* parent)
    : QWidget(parent),
      Button4(selectButton(QStringLiteral("Button4"), QStringLiteral("Hepsini Seç"),
                           UiPictures::selectAllIcon())),
      Button5(selectButton(QStringLiteral("Button5"), QStringLiteral("Seçimleri Kaldır"),
                           UiPictures::selectNoneIcon())),
      lbluyarbakiye(new PlainLabel(this))
{
    setObjectName(QStringLiteral("panelsec"));
    // With the 2-pixel margins set below, 41 − 2 − 2 leaves 37 pixels for the buttons and the
    // label.
    setFixedHeight(StripHeight);
    lbluyarbakiye->setObjectName(QStringLiteral("lbluyarbakiye"));
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(16);
    font.setBold(true);
    lbluyarbakiye->setFont(font);
    // Its own colour, whatever the program's style says about labels.
    lbluyarbakiye->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
    lbluyarbakiye->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // A long warning wraps within the strip instead of widening the window.
    lbluyarbakiye->setWordWrap(true);
    // An ignored horizontal policy lets the layout make the label narrower than its text, and word
    // wrap then breaks the text onto further lines.
    lbluyarbakiye->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(Button4);
    layout->addWidget(Button5);
    // Stretch 1 gives the label all the width left after the two buttons.
    layout->addWidget(lbluyarbakiye, 1);
    connect(Button4, &QPushButton::clicked, this, &CartSelectionStrip::selectAllClicked);
    connect(Button5, &QPushButton::clicked, this, &CartSelectionStrip::selectNoneClicked);
}

QString CartSelectionStrip::warning() const
{
    return lbluyarbakiye->text();
}

void CartSelectionStrip::setWarning(const QString& text)
{
    lbluyarbakiye->setText(text);
}

void CartSelectionStrip::setButtonsEnabled(bool enabled)
{
    Button4->setEnabled(enabled);
    Button5->setEnabled(enabled);
}

QPushButton* CartSelectionStrip::selectButton(const QString& name, const QString& text,
                                              const QPixmap& picture)
{
    auto* button = new QPushButton(QIcon(picture), text, this);
    button->setObjectName(name);
    // Two buttons take 300 pixels plus the layout spacing, so the label's share depends on the
    // window width.
    button->setFixedWidth(ButtonWidth);
    return button;
}
