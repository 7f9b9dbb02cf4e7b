/*
 * Builds the fixed-height panel under the order windows: an info group of five bold value labels,
 * two read-only note groups, a totals group and a vertical button column, laid out from left to
 * right. dipYaz fills the labels and notes from the footer, saticiNotuEkle appends to the
 * receiver's note afterwards, and toplamYaz passes the totals to the CartTotalsPanel. The buttons
 * only emit signals; the window that shows the panel decides what closing and Excel export do, and
 * may add more buttons.
 */
#include "SiparisBilgiPaneli.h"

#include "CartTotals.h"
#include "CartTotalsPanel.h"
#include "PencereDuzeni.h"
#include "PixelFont.h"
#include "TSiparisDipAyrinti.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

using namespace ui;

SiparisBilgiPaneli::SiparisBilgiPaneli(QWidget* parent)
    : QWidget(parent), _sizin(new QPlainTextEdit(this)), _bizim(new QPlainTextEdit(this)),
      m_toplam(new CartTotalsPanel(this, QStringLiteral("#,###,##00.00"))),
      Button1(new QPushButton(QStringLiteral("Kapat"), this)),
      Button2(new QPushButton(QStringLiteral("Excel Kaydet"), this)), m_dugmeler(new QVBoxLayout)
{
    setFixedHeight(PanelHeight);
    _sizin->setObjectName(QStringLiteral("_sizin"));
    _bizim->setObjectName(QStringLiteral("_bizim"));
    m_toplam->setObjectName(QStringLiteral("Tutar"));
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2->setObjectName(QStringLiteral("Button2"));

    auto* tutar = new QGroupBox(QStringLiteral("Tutar"), this);
    auto* tutarLayout = new QVBoxLayout(tutar);
    tutarLayout->addWidget(m_toplam);
    tutarLayout->addStretch(1);

    // The two starting buttons are 110 wide and stretch vertically to share the column's height;
    // dugmeEkle later lifts the fixed width.
    for (QPushButton* button : {Button1, Button2}) {
        button->setFixedWidth(110);
        button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
        button->setAutoDefault(false);
        m_dugmeler->addWidget(button);
    }

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 4);
    layout->addWidget(bilgiGrubu());
    // The two note groups each take stretch 1 and so share the spare width equally; the info and
    // totals groups keep their size hints.
    layout->addWidget(notGrubu(QStringLiteral("Mesajınız:"), _sizin), 1);
    layout->addWidget(notGrubu(QStringLiteral("Siparişi Alanın Notu:"), _bizim), 1);
    layout->addWidget(tutar);
    // m_dugmeler is created without a parent; adding it here places it under this panel's layout.
    layout->addLayout(m_dugmeler);
    connect(Button1, &QPushButton::clicked, this, &SiparisBilgiPaneli::kapatTiklandi);
    connect(Button2, &QPushButton::clicked, this, &SiparisBilgiPaneli::excelTiklandi);
}

QPushButton* SiparisBilgiPaneli::dugmeEkle(const QString& ad, const QString& yazi)
{
    auto* button = new QPushButton(yazi, this);
    button->setObjectName(ad);
    button->setAutoDefault(false);
    m_dugmeler->addWidget(button);
    // The column takes the width of its widest caption, in the font the window gives it.
    for (int i = 0; i < m_dugmeler->count(); ++i) {
        // Spacers and nested layouts have no widget and are skipped.
        if (QWidget* w = m_dugmeler->itemAt(i)->widget()) {
            w->setMinimumWidth(std::max(110, w->sizeHint().width()));
            w->setMaximumWidth(QWIDGETSIZE_MAX);
            w->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Expanding);
        }
    }
    return button;
}

QGroupBox* SiparisBilgiPaneli::bilgiGrubu()
{
    auto* group = new QGroupBox(QStringLiteral("Sipariş Bilgileri"), this);
    auto* layout = new QFormLayout(group);
    layout->setVerticalSpacing(2);
    _sipdurun =
        PencereDuzeni::degerSatiri(*layout, QStringLiteral("Sipariş Durumu:"), "_sipdurun");
    _teslimcinsi =
        PencereDuzeni::degerSatiri(*layout, QStringLiteral("Teslim Cinsi:"), "_teslimcinsi");
    _kargocinsi =
        PencereDuzeni::degerSatiri(*layout, QStringLiteral("Kargo Cinsi:"), "_kargocinsi");
    _kargo = PencereDuzeni::degerSatiri(*layout, QStringLiteral("Kargo:"), "_kargo");
    _veren = PencereDuzeni::degerSatiri(*layout, QStringLiteral("Veren:"), "_veren");
    return group;
}

QGroupBox* SiparisBilgiPaneli::notGrubu(const QString& caption, QPlainTextEdit* memo)
{
    auto* group = new QGroupBox(caption, this);
    // Wide enough for a note to be read on a small screen, and for the caption, which is
    // drawn bold: the group's own minimum does not allow for that.
    QFont bold = group->font();
    bold.setBold(true);
    // A bold caption 180 pixels wide gives a minimum of 204; a short caption still gets 150.
    group->setMinimumWidth(std::max(150, QFontMetrics(bold).horizontalAdvance(caption) + 24));
    memo->setReadOnly(true);
    auto* layout = new QVBoxLayout(group);
    layout->addWidget(memo);
    return group;
}

void SiparisBilgiPaneli::dipYaz(const TSiparisDipAyrinti& asagi)
{
    _sipdurun->setText(asagi.Durumu());
    _teslimcinsi->setText(asagi.TeslimCinsi());
    _kargocinsi->setText(asagi.KargoCinsi());
    _kargo->setText(asagi.Kargo());
    _veren->setText(asagi.Veren());
    _sizin->setPlainText(asagi.SizinMesaj());
    _bizim->setPlainText(asagi.BizimMesaj());
}

void SiparisBilgiPaneli::saticiNotuEkle(const QString& saticiNotu)
{
    if (saticiNotu.trimmed().isEmpty())
        return;
    // Appends after the text dipYaz set, so it must run after dipYaz, whose setPlainText would
    // otherwise erase it.
    _bizim->appendPlainText(QStringLiteral("----------------------"));
    _bizim->appendPlainText(QStringLiteral("Satıcı Notu:"));
    _bizim->appendPlainText(saticiNotu);
}

void SiparisBilgiPaneli::toplamYaz(const CartTotals& toplam)
{
    m_toplam->goster(toplam);
}

void SiparisBilgiPaneli::setKapatVisible(bool visible)
{
    // Only Kapat changes; Excel Kaydet and any added buttons stay as they are.
    Button1->setVisible(visible);
}
