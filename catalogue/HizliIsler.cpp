/*
 * Runs quick-order code lookups and basket adds in the background over clones of the remote
 * connection, and reports each part's answers as a signal. ara queues the codes, and each of the
 * Serit lanes takes up to AramaParca of them and runs araParca on its own BackgroundFetch. Its
 * callback emits bulundu and takes the next part until the queue is empty. m_aramaCalisan counts
 * the parts in flight, and aramaBitti fires when that count reaches zero. ekle works the same way
 * with a single fetcher and EklemeParca lines at a time. Each callback carries a generation
 * number, so a new ara or ekle makes late answers of the earlier run be ignored.
 */
#include "HizliIsler.h"

#include "BaglantiKontrol.h"
#include "HizliSiparisListesi.h"
#include "RemoteConnection.h"
#include "SepeteEkleme.h"
#include "TServerMethods1Client.h"
#include "TSonucBilgisi.h"

#include <QtMath>

using namespace remote;

namespace {

// Given to every line of a part whose connection check fails, and no server call is made for those
// lines.
const QString BaglantiYok = QStringLiteral("bağlantı kurulamadı");

/// The columns a code of a quick order may be: barcode, item codes, OEM numbers.
const QStringList KodKolonlari{QStringLiteral("BARKOD"),      QStringLiteral("FINISHKOD"),
                               QStringLiteral("URETICIKODU"), QStringLiteral("OEMNO"),
                               QStringLiteral("OEM1"),        QStringLiteral("OEM2"),
                               QStringLiteral("OEM3"),        QStringLiteral("OEM4")};

QString hataMetni(const std::exception& e)
{
    return QString::fromUtf8(e.what());
}

} // namespace

HizliIsler::HizliIsler(const RemoteConnection& bagc, const TSonucBilgisi& sbilgi, QObject* parent)
    : QObject(parent), m_bagc(bagc), m_sbilgi(sbilgi)
{
    // One fetcher per lane, so up to Serit parts run at once.
    for (int i = 0; i < Serit; ++i)
        m_seritler.push_back(std::make_unique<BackgroundFetch>());
}

HizliIsler::~HizliIsler() = default;

void HizliIsler::ara(QList<Sorgu> sorgular)
{
    m_sorgular = std::move(sorgular);
    m_aramaCalisan = 0;
    // Bumping the generation makes callbacks still pending from an earlier lookup return without
    // touching the reset counter.
    const quint64 nesil = ++m_aramaNesli;
    for (int i = 0; i < Serit; ++i)
        seritSurdur(i, nesil);
    // With an empty list no lane starts a part, so the end is signalled at once.
    if (m_aramaCalisan == 0)
        emit aramaBitti();
}

void HizliIsler::seritSurdur(int serit, quint64 nesil)
{
    if (m_sorgular.isEmpty())
        return;
    // Parts are taken from the front of the queue. With 20 codes and 4 lanes, the first round
    // starts parts of 8, 8 and 4, and the fourth lane finds the queue empty.
    QList<Sorgu> parca = m_sorgular.mid(0, AramaParca);
    m_sorgular.remove(0, parca.size());
    ++m_aramaCalisan;
    m_seritler[serit]->start(
        m_bagc,
        [parca, bilgi = m_sbilgi](RemoteConnection& klon) { return araParca(klon, bilgi, parca); },
        [this, serit, nesil, parca](std::optional<QList<Bulgu>> bulgular) {
            // A stale answer returns before the decrement, because ara has already reset the
            // counter for the new run.
            if (nesil != m_aramaNesli)
                return;
            // When no list came back, every code of the part is reported as "hata" so that no line
            // waits forever.
            if (!bulgular) {
                // An error escaped the work; it is shown, and the part's lines say so.
                bulgular.emplace();
                for (const Sorgu& s : parca)
                    bulgular->append(Bulgu{s.satir, std::nullopt, QStringLiteral("hata")});
            }
            // The count drops before the lane takes its next part, and seritSurdur raises it again
            // if any part remains. Zero is therefore reached only when the last part is answered
            // and the queue is empty.
            --m_aramaCalisan;
            emit bulundu(*bulgular);
            seritSurdur(serit, nesil);
            if (m_aramaCalisan == 0)
                emit aramaBitti();
        });
}

QList<HizliIsler::Bulgu> HizliIsler::araParca(RemoteConnection& klon, const TSonucBilgisi& bilgi,
                                              const QList<Sorgu>& parca)
{
    QList<Bulgu> bulgular;
    // The connection is checked once per part; a failed check marks every code of the part as not
    // connected.
    bool acik = BaglantiKontrol(klon, false);
    for (const Sorgu& s : parca) {
        if (!acik) {
            bulgular << Bulgu{s.satir, std::nullopt, BaglantiYok};
            continue;
        }
        try {
            // StokAraGetir takes ownership of the session info, so each call gets its own copy.
            auto kopya = std::make_unique<TSonucBilgisi>();
            kopya->Kopyala(bilgi);
            TServerMethods1Client proxy(klon);
            const DataTable liste = proxy.StokAraGetir(s.kod, std::move(kopya));
            bulgular << Bulgu{s.satir, eslesenler(liste, s), QString()};
        } catch (const std::exception& e) {
            bulgular << Bulgu{s.satir, std::nullopt, hataMetni(e)};
            // After an error the connection is checked again, and if it is down the part's
            // remaining codes are marked without calling the server.
            acik = BaglantiKontrol(klon, false); // the next call on a sound connection
        }
    }
    return bulgular;
}

DataTable HizliIsler::eslesenler(const DataTable& liste, const Sorgu& sorgu)
{
    // The result always has the list's columns, even when no row matches.
    DataTable secilen;
    for (const DataColumn& c : liste.columns())
        secilen.addColumn(DataColumn(c.name(), c.type(), c.size()));
    // Only the code columns that this list actually has are searched.
    QList<int> kolonlar;
    for (const QString& ad : KodKolonlari) {
        if (const int i = liste.indexOf(ad); i >= 0)
            kolonlar << i;
    }
    const int stokKolonu = liste.indexOf(QStringLiteral("STOK_STOKNO"));
    const QString aranan = HizliSiparisListesi::kodAnahtari(sorgu.kod);
    for (int row = 0; row < liste.rowCount(); ++row) {
        bool uyar = false;
        // A stock number is tried first, rounded from the column's number. If it does not match,
        // the loop below still tries the code columns.
        if (sorgu.stokno != 0)
            uyar =
                stokKolonu >= 0 && qRound(liste.column(stokKolonu).numberAt(row)) == sorgu.stokno;
        for (int i = 0; !uyar && i < kolonlar.size(); ++i) {
            const QString deger = liste.column(kolonlar[i]).stringAt(row);
            // Both sides are compared in key form, so " ab 12" matches "AB12"; an empty column
            // value never matches.
            uyar = !deger.isEmpty() && HizliSiparisListesi::kodAnahtari(deger) == aranan;
        }
        if (!uyar)
            continue;
        for (int c = 0; c < liste.columnCount(); ++c)
            secilen.column(c).appendFrom(liste.column(c), row);
    }
    return secilen;
}

void HizliIsler::ekle(QList<Eklenecek> satirlar)
{
    m_eklenecekler = std::move(satirlar);
    // The busy flag is set before the first part, and bumping the generation silences answers from
    // an earlier add.
    m_eklemeCalisiyor = true;
    eklemeSurdur(++m_eklemeNesli);
}

void HizliIsler::eklemeSurdur(quint64 nesil)
{
    // An empty queue ends the run, including when ekle was given no lines at all.
    if (m_eklenecekler.isEmpty()) {
        m_eklemeCalisiyor = false;
        emit eklemeBitti();
        return;
    }
    QList<Eklenecek> parca = m_eklenecekler.mid(0, EklemeParca);
    m_eklenecekler.remove(0, parca.size());
    m_ekleme.start(
        m_bagc,
        [parca, bilgi = m_sbilgi](RemoteConnection& klon) {
            return ekleParca(klon, bilgi, parca);
        },
        [this, nesil, parca](std::optional<QList<Eklenen>> eklenenler) {
            // A stale answer neither reports nor continues, so only the newest run keeps adding.
            if (nesil != m_eklemeNesli)
                return;
            if (!eklenenler) {
                eklenenler.emplace();
                for (const Eklenecek& e : parca)
                    eklenenler->append(Eklenen{e.satir, false, QStringLiteral("hata")});
            }
            emit eklendi(*eklenenler);
            // The next part starts only after this one is answered, so adds reach the server in
            // order.
            eklemeSurdur(nesil);
        });
}

QList<HizliIsler::Eklenen> HizliIsler::ekleParca(RemoteConnection& klon,
                                                 const TSonucBilgisi& bilgi,
                                                 const QList<Eklenecek>& parca)
{
    QList<Eklenen> sonuclar;
    bool acik = BaglantiKontrol(klon, false);
    for (const Eklenecek& e : parca) {
        if (!acik) {
            sonuclar << Eklenen{e.satir, false, BaglantiYok};
            continue;
        }
        try {
            TServerMethods1Client proxy(klon);
            // Only a result of 1 counts as taken; any other value is reported as not accepted.
            const int sonuc = SepeteEkleme::SepetEkle2Gonder(proxy, bilgi, e.urun, e.miktar,
                                                             e.urun.fiyat, e.urun.oranlar);
            sonuclar << Eklenen{e.satir, sonuc == 1,
                                sonuc == 1 ? QString() : QStringLiteral("sunucu kabul etmedi")};
        } catch (const std::exception& e2) {
            sonuclar << Eklenen{e.satir, false, hataMetni(e2)};
            acik = BaglantiKontrol(klon, false);
        }
    }
    return sonuclar;
}
