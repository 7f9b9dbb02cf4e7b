/*
 * Builds a two-column grid of caption and value labels for five totals and fills the values from a
 * CartTotals. addPair appends one row per call, so the rows follow the order of the constructor's
 * calls. goster writes all five values, and only the grand total uses the format given to the
 * constructor. geneltoplam reads the grand total label back as text.
 */
#include "CartTotalsPanel.h"

#include "CartTotals.h"
#include "DisplayFormat.h"

#include <QGridLayout>
#include <QLabel>

using namespace remote;

namespace {

QString amount(double value, const QString& format = CartTotalsPanel::AmountFormat)
{
    return DisplayFormat::format(format, value);
}

} // namespace

CartTotalsPanel::CartTotalsPanel(QWidget* parent, const QString& grandTotalFormat)
    : QWidget(parent), m_grandTotalFormat(grandTotalFormat), m_layout(new QGridLayout(this))
{
    setObjectName(QStringLiteral("Panel6"));
    setMaximumWidth(PanelWidth);
    m_layout->setContentsMargins(6, 0, 6, 0);
    m_layout->setVerticalSpacing(1);
    aratoplaml = addPair(QStringLiteral("aratoplaml"), QStringLiteral("Toplam:"), false);
    indiriml = addPair(QStringLiteral("indiriml"), QStringLiteral("İndirim Toplam:"), false);
    nettutarl = addPair(QStringLiteral("nettutarl"), QStringLiteral("Ara Toplam:"), false);
    vergil = addPair(QStringLiteral("vergil"), QStringLiteral("Vergi:"), false);
    geneltoplaml = addPair(QStringLiteral("geneltoplaml"), QStringLiteral("Genel Toplam:"), true);
    // Filling with zero totals makes the labels show formatted zeros instead of empty text before
    // the first real goster.
    goster(CartTotals{});
}

QLabel* CartTotalsPanel::addPair(const QString& valueName, const QString& caption, bool bold)
{
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(13);
    font.setBold(bold);
    auto* name = new QLabel(caption, this);
    // Set on the label itself, so the program's style does not recolour it.
    name->setStyleSheet(QStringLiteral("color: rgb(67, 76, 88);"));
    auto* value = new QLabel(this);
    value->setObjectName(valueName);
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (QLabel* label : {name, value})
        label->setFont(font);
    // Each pair adds two widgets, so count / 2 is the next free row: after three pairs the count
    // is 6, and the fourth pair goes to row 3. This holds only while the layout contains nothing
    // but these pairs.
    const int row = m_layout->count() / 2;
    m_layout->addWidget(name, row, 0);
    m_layout->addWidget(value, row, 1);
    return value;
}

QSize CartTotalsPanel::sizeHint() const
{
    // The hint always asks for 280 pixels of width while its height follows the labels;
    // setMaximumWidth keeps the panel from growing wider.
    return {PanelWidth, QWidget::sizeHint().height()};
}

void CartTotalsPanel::goster(const CartTotals& totals)
{
    aratoplaml->setText(amount(totals.Toplam));
    indiriml->setText(amount(totals.IndirimToplam));
    nettutarl->setText(amount(totals.AraToplam));
    vergil->setText(amount(totals.Vergi));
    // Only the grand total uses m_grandTotalFormat; the other four use AmountFormat.
    geneltoplaml->setText(amount(totals.GenelToplam, m_grandTotalFormat));
}

QString CartTotalsPanel::geneltoplam() const
{
    return geneltoplaml->text();
}
