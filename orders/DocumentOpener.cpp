/*
 * Opens the invoice and payment detail windows modally. Each opener builds the window, fills its
 * data sets from the server through the Getir methods, sizes it with EnIyile and runs exec. Each
 * Getir method checks the connection first and leaves the data set as it was when the check fails.
 */
#include "DocumentOpener.h"

#include "CheckedConnection.h"
#include "ClientDataSet.h"
#include "TServerMethods1Client.h"
#include "TSonucBilgisi.h"
#include "Tayrinti_fatura.h"
#include "Tayrinti_tahsilat.h"

using namespace remote;

namespace {

/// Replaces the data set's columns and rows with a record set, its views told once.
void doldur(ClientDataSet& veri, const DataTable& kayitlar)
{
    veri.DisableControls();
    veri.CopyFrom(kayitlar);
    veri.EnableControls();
}

} // namespace

DocumentOpener::DocumentOpener(QWidget* anaPencere, RemoteConnection& bagc,
                               const TSonucBilgisi& sbilgi, QObject* parent)
    : QObject(parent), m_anaPencere(anaPencere), m_bagc(bagc), m_sbilgi(sbilgi)
{
}

void DocumentOpener::FaturaAc(int idno)
{
    Tayrinti_fatura pencere(m_anaPencere);
    FaturaSatirlariGetir(pencere.satirlar(), idno);
    // Lines and totals come from two server calls, each with its own connection check, so one can
    // fill while the other stays empty.
    FaturaToplamGetir(pencere.toplamlar(), idno);
    pencere.EnIyile();
    pencere.exec();
}

void DocumentOpener::TahsilatAc(int idno)
{
    Tayrinti_tahsilat pencere(m_anaPencere, m_bagc);
    // sirano stays 0 when the connection check fails, and setSirano then receives 0.
    int sirano = 0;
    TahsilatGetir(pencere.satirlar(), idno, sirano);
    // EnIyile runs after the data sets are filled, so it works on the fetched rows.
    pencere.EnIyile();
    pencere.setSirano(sirano);
    pencere.exec();
}

void DocumentOpener::FaturaSatirlariGetir(ClientDataSet& veri, int idno)
{
    CheckedConnection call(m_bagc, true);
    if (!call.isOpen())
        return;
    TServerMethods1Client proxy(m_bagc);
    doldur(veri, proxy.FaturaGetir(m_sbilgi.CARINO(), idno).Table());
}

void DocumentOpener::FaturaToplamGetir(ClientDataSet& veri, int idno)
{
    CheckedConnection call(m_bagc, true);
    if (!call.isOpen())
        return;
    TServerMethods1Client proxy(m_bagc);
    doldur(veri, proxy.FaturaAltGetir(idno).Table());
}

void DocumentOpener::TahsilatGetir(ClientDataSet& veri, int idno, int& sirano)
{
    CheckedConnection call(m_bagc, true);
    if (!call.isOpen())
        return;
    TServerMethods1Client proxy(m_bagc);
    // The lines are asked first and taken over after the payment number.
    const RecordSetReader& satirlar = proxy.Tahsilat(idno);
    sirano = proxy.SanalposSiranoVer(idno);
    doldur(veri, satirlar.Table());
}
