/*
 * Lays out the cart's bottom panel: a "Mesaj" group with the totals panel and four buttons whose
 * clicks are passed on as the panel's own signals. Totals are shown through the inner totals
 * panel, and the grand total text is read back from it. Only the send and export buttons are
 * switched by `setButtonsEnabled`.
 */
#include "CartBottomPanel.h"

#include "CartTotalsPanel.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

CartBottomPanel::CartBottomPanel(QWidget* parent)
    : QWidget(parent), mesaj(new QGroupBox(QStringLiteral("Mesaj"), this)),
      Panel6(new CartTotalsPanel(mesaj)),
      Button1(new QPushButton(QStringLiteral("Gönder"), mesaj)),
      Button2(new QPushButton(QStringLiteral("Excel Kaydet"), mesaj)),
      HizliSiparisTus(new QPushButton(QStringLiteral("Hızlı Sipariş"), mesaj)),
      YazdirTus(new QPushButton(QStringLiteral("Yazdır"), mesaj))
{
    setObjectName(QStringLiteral("Panel4"));
    setFixedHeight(PanelHeight);
    mesaj->setObjectName(QStringLiteral("mesaj"));
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2->setObjectName(QStringLiteral("Button2"));
    HizliSiparisTus->setObjectName(QStringLiteral("HizliSiparisTus"));
    YazdirTus->setObjectName(QStringLiteral("YazdirTus"));
    // Fixed width with expanding height makes each pair of stacked buttons share the group's
    // height.
    for (QPushButton* button : {Button1, Button2, HizliSiparisTus, YazdirTus}) {
        button->setFixedWidth(150);
        button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    }

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    auto* inside = new QHBoxLayout(mesaj);
    // The stretch pushes the totals and buttons to the right side of the group.
    inside->addStretch(1);
    inside->addWidget(Panel6);
    inside->addLayout(buttons);
    auto* more = new QVBoxLayout;
    more->addWidget(HizliSiparisTus);
    more->addWidget(YazdirTus);
    inside->addLayout(more);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 0, 2, 2);
    layout->addWidget(mesaj);
    // Clicks are passed on as signals, so the panel itself does no cart work.
    connect(Button1, &QPushButton::clicked, this, &CartBottomPanel::sendClicked);
    connect(Button2, &QPushButton::clicked, this, &CartBottomPanel::exportClicked);
    connect(HizliSiparisTus, &QPushButton::clicked, this, &CartBottomPanel::quickOrderClicked);
    connect(YazdirTus, &QPushButton::clicked, this, &CartBottomPanel::printClicked);
}

void CartBottomPanel::showTotals(const CartTotals& totals)
{
    Panel6->goster(totals);
}

QString CartBottomPanel::grandTotalText() const
{
    // The text comes from the totals panel as it was last shown.
    return Panel6->geneltoplam();
}

void CartBottomPanel::setButtonsEnabled(bool enabled)
{
    // Quick order and print are left enabled whatever `enabled` is.
    Button1->setEnabled(enabled);
    Button2->setEnabled(enabled);
}
