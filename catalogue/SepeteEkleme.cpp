/*
 * Adds stock items to the cart, or changes existing cart lines, through the stock detail dialog,
 * then sends `SepetEkle2` or `SepetGuncelle2` over the main connection. A list item first waits
 * for any cart fetch that is running. It then looks for the item's line in the cart by stock
 * number: when a line is found, the change path opens instead of the add path. Every server call
 * goes through `anaBaglantiIle`, which closes the connection afterwards. An answer of 1 emits
 * `sepetYenilensin`, so the listener fetches the cart again.
 */
#include "SepeteEkleme.h"

#include "BaglantiKontrol.h"
#include "ClientDataSet.h"
#include "RemoteConnection.h"
#include "RowValues.h"
#include "TServerMethods1Client.h"
#include "TSonucBilgisi.h"
#include "Tstokayarinti.h"

#include <QEventLoop>
#include <QTimer>
#include <QtMath>

using namespace remote;
using namespace ui;

namespace {

/// One call over the main connection, which is closed afterwards whatever happens.
template <typename Call> int anaBaglantiIle(RemoteConnection& bagc, Call call)
{
    // The destructor runs both when `call` returns and when it throws, so `Close` follows the call
    // on every path out of this function.
    struct Kapat
    {
        RemoteConnection& bagc;
        ~Kapat() { bagc.Close(); }
    } kapat{bagc};
    TServerMethods1Client proxy(bagc);
    return call(proxy);
}

} // namespace

SepeteEkleme::SepeteEkleme(QWidget* anaPencere, RemoteConnection& bagc,
                           const TSonucBilgisi& sbilgi, ClientDataSet* sepet, QObject* parent)
    : QObject(parent), m_anaPencere(anaPencere), m_bagc(bagc), m_sbilgi(sbilgi), m_sepet(sepet)
{
}

void SepeteEkleme::listedenAc(const StokSatiri& satir, StokKaynagi kaynak)
{
    // This has to come before the `Active` check and the lookup, because a fetch that is running
    // can still replace the cart's contents.
    sepetBekle();
    // The signal's listener fetches the cart before the emit returns, so `sepettekiSatir` below
    // reads a loaded cart rather than an inactive one.
    if (!m_sepet->Active())
        emit sepetYenilensin();
    // When the item already has a cart line, that line's dialog opens in change mode and the
    // function returns, so the item is not added a second time.
    if (const std::optional<int> sirano = sepettekiSatir(satir.stokno)) {
        SepetSatirDegistir(*sirano);
        return;
    }
    Tstokayarinti dialog(m_anaPencere, satir.stokno);
    if (goster(dialog, satir, kaynak))
        SatirEkle(satir, *dialog.miktar(), dialog.fiyat(), dialog.oranlar());
}

void SepeteEkleme::sepetBekle()
{
    // While the cart tab fetches, `sepet` (its controls disabled) may be about to change;
    // the fresh cart decides whether the item has a line. The user's input waits, briefly.
    if (!m_sepet->ControlsDisabled())
        return;
    // A nested loop checks the flag every 20 ms and stops only once the controls are enabled
    // again. `ExcludeUserInputEvents` keeps clicks and keys queued during the wait.
    QEventLoop bekle;
    QTimer yokla;
    connect(&yokla, &QTimer::timeout, &bekle, [this, &bekle] {
        if (!m_sepet->ControlsDisabled())
            bekle.quit();
    });
    yokla.start(20);
    bekle.exec(QEventLoop::ExcludeUserInputEvents);
}

std::optional<int> SepeteEkleme::sepettekiSatir(int stokno)
{
    // An inactive cart, or a cart without a `STOKNO` column, is treated as having no line for the
    // item.
    if (!m_sepet->Active() || m_sepet->FieldIndex(QStringLiteral("STOKNO")) < 0)
        return std::nullopt;
    for (int row = 0; row < m_sepet->RecordCount(); ++row) {
        const RowValues satir(m_sepet, row);
        // Numbers come back as doubles, so both sides are rounded; for example 1234.0 becomes
        // 1234. The first matching line wins.
        if (qRound(satir.number(QStringLiteral("STOKNO"))) == stokno)
            return qRound(satir.number(QStringLiteral("SIRANO")));
    }
    return std::nullopt;
}

void SepeteEkleme::SepetSatirDegistir(int sirano)
{
    sepetBekle();
    if (!m_sepet->Active() || !m_sepet->Locate(QStringLiteral("SIRANO"), sirano))
        return;
    // The line's values are copied before the dialog opens, so what gets sent is what was shown,
    // even if the data set moves during the dialog.
    const StokSatiri satir = StokSatiri::sepetten(RowValues(m_sepet, m_sepet->CurrentRow()));
    {
        Tstokayarinti dialog(m_anaPencere, satir.stokno);
        if (goster(dialog, satir, StokKaynagi::SepetSatiri))
            SatirGuncelle(satir, *dialog.miktar(), dialog.fiyat());
    }
    emit sepetYenilensin();
}

bool SepeteEkleme::goster(Tstokayarinti& dialog, const StokSatiri& satir, StokKaynagi kaynak)
{
    // The picture is loaded over the main connection before the dialog is filled and shown.
    dialog.resimYukle(m_bagc);
    dialog.Doldur(satir, kaynak, satici());
    return dialog.exec() == QDialog::Accepted;
}

void SepeteEkleme::SatirEkle(const StokSatiri& satir, int miktar, double fiyat,
                             const FiyatHesabi::Oranlar& oranlar)
{
    if (!BaglantiKontrol(m_bagc, true))
        return;
    const int sonuc = anaBaglantiIle(m_bagc, [&](TServerMethods1Client& proxy) {
        return SepetEkle2Gonder(proxy, m_sbilgi, satir, miktar, fiyat, oranlar);
    });
    // Any other answer leaves the cart as it is shown.
    if (sonuc == 1)
        emit sepetYenilensin();
}

int SepeteEkleme::SepetEkle2Gonder(TServerMethods1Client& proxy, const TSonucBilgisi& s,
                                   const StokSatiri& satir, int miktar, double fiyat,
                                   const FiyatHesabi::Oranlar& oranlar)
{
    // The proxy takes ownership of a copy of the session, so `s` itself is never handed over.
    auto kopya = std::make_unique<TSonucBilgisi>();
    kopya->Kopyala(s);
    // `oranlar[0]` goes between the price and the session's `Sirano`. The other three rates come
    // at the end, and `satir.k` sits between them.
    return proxy.SepetEkle2(std::move(kopya), s.CARINO(), satir.stokno, satir.barkod, satir.adi,
                            miktar, qRound(satir.kdv), fiyat, oranlar[0], s.Sirano(), satir.k,
                            oranlar[1], oranlar[2], oranlar[3]);
}

void SepeteEkleme::SatirGuncelle(const StokSatiri& satir, int miktar, double fiyat)
{
    // The session copy is made before the connection check; if the check fails, the copy is
    // discarded.
    auto kopya = std::make_unique<TSonucBilgisi>();
    kopya->Kopyala(m_sbilgi);
    if (!BaglantiKontrol(m_bagc, true))
        return;
    const TSonucBilgisi& s = m_sbilgi;
    const FiyatHesabi::Oranlar& o = satir.oranlar; // the line's stored rates
    const int sonuc = anaBaglantiIle(m_bagc, [&](TServerMethods1Client& proxy) {
        // The stock number is sent as 0 and the line is identified by `satir.sirano`. The rates
        // are the line's stored ones, not anything the dialog returned.
        return proxy.SepetGuncelle2(std::move(kopya), s.CARINO(), 0, satir.barkod, satir.adi,
                                    miktar, qRound(satir.kdv), fiyat, o[0], s.Sirano(),
                                    satir.sirano, o[1], o[2], o[3]);
    });
    if (sonuc == 1)
        emit sepetYenilensin();
}

bool SepeteEkleme::satici() const
{
    // Customer types 1 and 2 count as sellers; `Doldur` receives this value.
    const int tip = m_sbilgi.MusteriTipi();
    return tip == 1 || tip == 2;
}
