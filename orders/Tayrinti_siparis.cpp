/*
 * Shows one sent order's lines in a grid bound to `sepet`, with a bottom panel that holds the
 * totals, the footer data and the buttons. The opener fills `sepet` and `asagi`, then calls
 * `SepetHesapla`; it writes the totals and hands over to `DipBilgiYaz`, which writes the footer
 * and places the window. Printing and Excel export both read the same grid. "Tekrar Sipariş Ver"
 * only passes the line data on through a signal.
 */
#include "Tayrinti_siparis.h"

#include "CartTotals.h"
#include "ClientDataSet.h"
#include "DataGrid.h"
#include "GenisPencere.h"
#include "GridExcelExport.h"
#include "GridPrint.h"
#include "PencereDuzeni.h"
#include "SiparisBilgiPaneli.h"
#include "SiparisSatirGridi.h"

#include <QPushButton>
#include <QVBoxLayout>

using namespace remote;
using namespace ui;

Tayrinti_siparis::Tayrinti_siparis(QWidget* owner)
    : QDialog(owner), sepet(new ClientDataSet(this)),
      cxGrid2(SiparisSatirGridi::olustur(SiparisSatirGridi::Tur::Ayrinti,
                                         QStringLiteral("cxGrid2"), this)),
      m_alt(new SiparisBilgiPaneli(this))
{
    setObjectName(QStringLiteral("ayrinti_siparis"));
    setWindowTitle(QStringLiteral("Sipariş Ayrıntısı"));
    sepet->setObjectName(QStringLiteral("sepet"));
    cxGrid2->setDataSet(sepet);
    // `izgaraIle` returns the vertical layout that holds the grid, so the panel sits under it.
    PencereDuzeni::izgaraIle(*this, cxGrid2)->addWidget(m_alt);
    // Column widths are recomputed each time the grid is resized.
    connect(cxGrid2, &DataGrid::resized, this, &Tayrinti_siparis::KolonGenislikAyarla);
    connect(m_alt, &SiparisBilgiPaneli::kapatTiklandi, this, &QDialog::accept);
    connect(m_alt, &SiparisBilgiPaneli::excelTiklandi, this, &Tayrinti_siparis::Button2Click);
    // The panel creates the two extra buttons, and their clicks are wired straight to the returned
    // buttons.
    connect(m_alt->dugmeEkle(QStringLiteral("TekrarTus"), QStringLiteral("Tekrar Sipariş Ver")),
            &QPushButton::clicked, this, &Tayrinti_siparis::TekrarSiparisClick);
    connect(m_alt->dugmeEkle(QStringLiteral("YazdirTus"), QStringLiteral("Yazdır")),
            &QPushButton::clicked, this, &Tayrinti_siparis::YazdirClick);
}

void Tayrinti_siparis::SepetHesapla()
{
    // Totals are taken over all lines on each call, so calling again after `sepet` changes
    // rewrites them.
    m_alt->toplamYaz(CartTotals::ofAll(*sepet));
    DipBilgiYaz();
}

void Tayrinti_siparis::DipBilgiYaz()
{
    // `asagi` must be filled first, because the footer labels and the seller's note come from it;
    // the window is placed last, after the panel's texts are set.
    m_alt->dipYaz(asagi);
    m_alt->saticiNotuEkle(asagi.SaticiNotu());
    GenisPencere::yerlestir(*this);
}

void Tayrinti_siparis::KolonGenislikAyarla()
{
    cxGrid2->applyWeightedWidths();
}

void Tayrinti_siparis::Button2Click()
{
    GridExcelExport::saveWithDialog(*cxGrid2, this);
}

void Tayrinti_siparis::YazdirClick()
{
    // The preview prints the grid under the window title, with four header lines from `asagi` and
    // the totals below.
    GridPrint::preview(
        this, *cxGrid2, windowTitle(),
        {QStringLiteral("Sipariş Durumu: ") + asagi.Durumu(),
         QStringLiteral("Teslim Cinsi: ") + asagi.TeslimCinsi(),
         QStringLiteral("Kargo: ") + asagi.KargoCinsi() + QStringLiteral(" ") + asagi.Kargo(),
         QStringLiteral("Veren: ") + asagi.Veren()},
        CartTotals::ofAll(*sepet).yazilar(QStringLiteral("#,###,##00.00")));
}

void Tayrinti_siparis::TekrarSiparisClick()
{
    // An empty order emits nothing; otherwise the whole line table goes with the signal and the
    // dialog stays open.
    if (sepet->RecordCount() > 0)
        emit tekrarSiparisIstendi(sepet->Data());
}
