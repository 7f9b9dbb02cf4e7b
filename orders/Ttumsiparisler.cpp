/*
 * Shows one account's order lines in a read-only grid. SiparisHareketleriAc builds the dialog,
 * shows or hides columns by the session's customer type, fetches the rows, sizes the window and
 * then runs it modally. The dialog keeps its own copy of the session record and its own clone of
 * the connection, and Getir uses that clone.
 */
#include "Ttumsiparisler.h"

#include "ClientDataSet.h"
#include "DataGrid.h"
#include "DataSetHelpers.h"
#include "DirectConnection.h"
#include "GenisPencere.h"
#include "GridExcelExport.h"
#include "PencereDuzeni.h"
#include "RemoteConnection.h"
#include "SiparisSatirGridi.h"
#include "TServerMethods1Client.h"

#include <QPushButton>
#include <QVBoxLayout>

using namespace remote;
using namespace ui;

Ttumsiparisler::Ttumsiparisler(QWidget* owner, const RemoteConnection& bagc,
                               const TSonucBilgisi& sbilgi, int stokno)
    : QDialog(owner), bilgi(sbilgi), stokno(stokno), bagim(bagc.Clone()),
      bakiyesepet(new ClientDataSet(this)),
      cxGrid1(SiparisSatirGridi::olustur(SiparisSatirGridi::Tur::Tumu, QStringLiteral("cxGrid1"),
                                         this)),
      Button1(new QPushButton(QStringLiteral("Kapat"), this)),
      Button2(new QPushButton(QStringLiteral("Excel Kaydet"), this))
{
    setObjectName(QStringLiteral("tumsiparisler"));
    setWindowTitle(QStringLiteral("Sipariş Hareketleri"));
    bakiyesepet->setObjectName(QStringLiteral("bakiyesepet"));
    cxGrid1->setDataSet(bakiyesepet);
    cxGrid1->setAutoWidth(true);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2->setObjectName(QStringLiteral("Button2"));
    PencereDuzeni::sagdaDugmeler(*PencereDuzeni::izgaraIle(*this, cxGrid1), {Button2, Button1});
    // "Kapat" ends exec with Accepted; SiparisHareketleriAc ignores the result.
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    connect(Button2, &QPushButton::clicked, this, &Ttumsiparisler::Button2Click);
}

Ttumsiparisler::~Ttumsiparisler() = default;

void Ttumsiparisler::SiparisHareketleriAc(QWidget* owner, const RemoteConnection& bagc,
                                          const TSonucBilgisi& sbilgi, int stokno)
{
    Ttumsiparisler w(owner, bagc, sbilgi, stokno);
    const int tip = sbilgi.MusteriTipi();
    // Types 1 and 2 get ELDEKI; type 3 loses DURUM; any other type keeps the grid's default
    // columns.
    if (tip == 1 || tip == 2)
        w.kolonGoster(QStringLiteral("ELDEKI"), true);
    if (tip == 3)
        w.kolonGoster(QStringLiteral("DURUM"), false);
    // Fetching and sizing happen before exec, so the window opens already filled.
    w.Getir();
    w.Goster();
    w.exec();
}

void Ttumsiparisler::kolonGoster(const QString& key, bool shown)
{
    cxGrid1->setColumnVisible(key, shown);
    cxGrid1->setColumnOffered(key, shown);
}

void Ttumsiparisler::Getir()
{
    DataTable satirlar;
    {
        // The inner block ends the direct connection right after the server call, before the data
        // set and the grid are touched.
        remote::DirectConnection call(*bagim);
        TServerMethods1Client proxy(*bagim);
        satirlar = proxy.TumSiparislerVer(bilgi.CARINO(), stokno).Table();
    }
    // Bound controls are held off while the rows are swapped in and the amounts formatted, then
    // released together.
    bakiyesepet->DisableControls();
    bakiyesepet->SetData(std::move(satirlar));
    TutarBicimlendir(*bakiyesepet);
    bakiyesepet->EnableControls();
    // Each column as wide as its content needs, then all together as wide as the grid.
    cxGrid1->bestFit();
    cxGrid1->setAutoWidth(true);
}

void Ttumsiparisler::Goster()
{
    GenisPencere::yerlestir(*this);
}

void Ttumsiparisler::Button2Click()
{
    GridExcelExport::saveWithDialog(*cxGrid1, this);
}
