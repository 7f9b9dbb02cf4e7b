/*
 * Declares a typed client proxy for the server's TServerMethods1 methods, with one C++ member per
 * remote operation. Every operation goes through Invoke, which looks up or prepares the
 * ServerMethodCommand for the method name in m_commands and sends the inputs in declared order.
 * Session records enter through the private record helper, which consumes the unique_ptr. The
 * helpers keepRecord, keepReader and keepStream hand back results that the proxy itself holds. All
 * calls share the one RemoteConnection passed at construction, which must outlive the proxy.
 */
#pragma once

#include "DataTable.h"
#include "RecordSetReader.h"
#include "ServerMethodCommand.h"
#include "TAcilisEkran.h"
#include "TAcilisEkranlariki.h"
#include "TMobilCariBilgisi.h"
#include "TSiparisDipAyrinti.h"
#include "TSonucBilgisi.h"
#include "TTusSonuclari.h"

#include <QHash>
#include <QIODevice>
#include <memory>

namespace remote {
class RemoteConnection;
} // namespace remote

/// Client proxy of the server class TServerMethods1: one operation per remote method, with
/// the method's name, parameters and result.
///
/// Ownership follows the remote-method platform: a record passed in is serialised and then
/// released (callers hand over a fresh Kopyala copy, never the session record itself); a
/// returned record, record set or stream belongs to the proxy and stays valid until the
/// same method is called again on this proxy or the proxy goes. Data packets and scalars
/// are the caller's. Each method's command is prepared on its first call and reused.
class TServerMethods1Client
{
public:
    /// Raises when the connection is not open.
    explicit TServerMethods1Client(remote::RemoteConnection& connection);
    // Releases the prepared commands and any results the proxy still holds, so pointers, readers
    // and streams obtained from it are invalid afterwards.
    ~TServerMethods1Client();
    // Copying is disabled because returned records, readers and streams are tied to this proxy's
    // lifetime, and two copies would share the same connection and commands.
    TServerMethods1Client(const TServerMethods1Client&) = delete;
    TServerMethods1Client& operator=(const TServerMethods1Client&) = delete;

    /// Calls a method by name with its input parameters in declared order; the generic
    /// path under every operation below.
    remote::ServerMethodCommand& Invoke(const QString& method,
                                        std::vector<remote::WireValue> inputs);
    /// The prepared command of a method, or nullptr before its first call.
    remote::ServerMethodCommand* Command(const QString& method) const;
    // Counts the distinct method names called at least once: each first call adds one entry to
    // m_commands, and a repeat call does not raise the count.
    int PreparedCommandCount() const { return static_cast<int>(m_commands.size()); }

    // Returns a pointer the proxy keeps; do not delete it, and copy what is needed before calling
    // BuyukGetir again.
    TSonucBilgisi* BuyukGetir(const QString& idsi);
    // Takes ownership of the session record copy; the returned DataTable is the caller's own
    // value.
    remote::DataTable StokAraGetir(const QString& kod, std::unique_ptr<TSonucBilgisi> bilgi);
    remote::DataTable YenilerVer2(int carino);
    remote::DataTable KampanyaliVer2(int cario, int satici);
    // On return, boy holds the stream length; the QIODevice stays owned by the proxy and is
    // replaced by the next ResimVer5 call.
    QIODevice* ResimVer5(int stokno, qint64& boy);
    remote::DataTable SepetVer2(int carino);
    // The record and the cart line values are sent in exactly this order, because Invoke passes
    // inputs by position, so the order must match the server method's parameter list.
    int SepetEkle2(std::unique_ptr<TSonucBilgisi> bilgim, int carino, int stokno,
                   const QString& barkod, const QString& stokadi, double miktar, double kdv,
                   double fiyat, double ind1, int verenid, int k, double ind2, double ind3,
                   double ind4);
    int SepetGuncelle2(std::unique_ptr<TSonucBilgisi> bilgim, int carino, int stokno,
                       const QString& barkod, const QString& stokadi, double miktar, double kdv,
                       double fiyat, double ind1, int verenid, int _sepetsirano, double ind2,
                       double ind3, double ind4);
    int SepetSatirSil(std::unique_ptr<TSonucBilgisi> bilgi, int satirno, const QString& aciklamam);
    int SepetHepsiniSil(std::unique_ptr<TSonucBilgisi> bilgi);
    void SepetSecimGuncelle(int sirano, int secim);
    // Returns a reference, not a copy: the reader is kept per method, so finish reading it before
    // calling TeslimVer again.
    remote::RecordSetReader& TeslimVer();
    remote::RecordSetReader& KargoVer();
    remote::RecordSetReader& KargolarVer(int gn);
    bool SiparisKaydet(std::unique_ptr<TSonucBilgisi> BB, int _carino, int _teslim, int _kargo,
                       const QString& _aciklama, int _verenid, int _kargoyeni);
    remote::RecordSetReader& CariEkstreVer(int carino);
    remote::RecordSetReader& OncekiSiparisler(int carino);
    remote::RecordSetReader& SiparisAyrintisi2(int carino, int idnosu);
    TSiparisDipAyrinti* SiparisAytintisiDip(int carino, int siranosu);
    remote::RecordSetReader& FaturaGetir(int carino, int idnosu);
    remote::RecordSetReader& FaturaAltGetir(int idnosu);
    remote::RecordSetReader& Tahsilat(int idnosu);
    int SanalposSiranoVer(int idnosu);
    QIODevice* SAnalPosPdfVer(int sirano, qint64& boy);
    remote::RecordSetReader& BakiyelerVer2(int carino);
    int BakiyeDuzenle(std::unique_ptr<TSonucBilgisi> k, int stokno, int sepetsirano,
                      int siparissirano, double Adet, double Bakiye, const QString& barkod);
    int BakiyeDegistir(std::unique_ptr<TSonucBilgisi> k, int stokno, int sepetsirano,
                       int siparissirano, double Adet, double Bakiye, const QString& barkod);
    int BakiyeFiyatDegistir(std::unique_ptr<TSonucBilgisi> k, int stokno, int sepetsirano,
                            int siparissirano, double Adet, double Bakiye, const QString& barkod,
                            double fiyat, double ind);
    remote::RecordSetReader& TumSiparislerVer(int carino, int stokno);
    remote::DataTable StokHareketVer(int carino, int stokno);
    remote::RecordSetReader& RaporAlinanSiparisler(std::unique_ptr<TSonucBilgisi> bilgi,
                                                   double tarih1, double tarih2);
    remote::RecordSetReader& RaporEnCokSatilanStoklar(std::unique_ptr<TSonucBilgisi> bilgi,
                                                      double tarih1, double tarih2);
    remote::RecordSetReader& CariAra(std::unique_ptr<TSonucBilgisi> bil, const QString& aranan);
    remote::RecordSetReader& CariSepetVer(std::unique_ptr<TSonucBilgisi> bil, int n);
    int SepetSayisi(std::unique_ptr<TSonucBilgisi> bil);
    TTusSonuclari* TusSonuclariVer(std::unique_ptr<TSonucBilgisi> bil);
    // size is an output that receives the length of the returned report stream.
    QIODevice* RaporGetir(int raporno, int bolum, int idno, int carino, const QString& saticiadi,
                          double tarih1, double tarih2, qint64& size);
    TAcilisEkranlariki* AcilisEkranlarVer2();
    QString KayanYaziGetir();
    QIODevice* BannerResimVer(qint64& size);
    QIODevice* BannerResimVer2(qint64& size);
    QIODevice* BannerResimVer3(qint64& size);
    remote::RecordSetReader& BalonGetir(std::unique_ptr<TSonucBilgisi> bil);
    int AcilisReklamAdet();
    TAcilisEkran* AcilisREklamVer(int sira);
    QString CariDurumVer(int carino);
    QString CariVadeGunGecmismiBul(int carino);
    TMobilCariBilgisi* MobilCariBilgisiGetir(int sirano, const QString& _idsi);
    int MailGonserCari(const QString& idsi, const QString& baslik, const QString& firmaadi,
                       const QString& adres1, const QString& adres2, const QString& ilce,
                       const QString& sehir, const QString& telefon, const QString& fax,
                       const QString& vd, const QString& vn, const QString& yetkili,
                       const QString& kullaniciadi, const QString& sifre, const QString& mail,
                       const QString& kargoambar);
    int MailGonserCariNormal(const QString& idsi, const QString& baslik, const QString& firmaadi,
                             const QString& adres1, const QString& adres2, const QString& ilce,
                             const QString& sehir, const QString& telefon, const QString& fax,
                             const QString& vd, const QString& vn, const QString& yetkili,
                             const QString& kullaniciadi, const QString& sifre,
                             const QString& mail, const QString& kargoambar, const QString& konu);

private:
    // Takes the record by value, so each public operation releases its argument once the wire
    // value is built.
    static remote::WireValue record(std::unique_ptr<TSonucBilgisi> record);
    // Hands back the command's returned record as a pointer the proxy keeps, under the ownership
    // rule stated on the class.
    template <class T> T* keepRecord(remote::ServerMethodCommand& command);
    remote::RecordSetReader& keepReader(remote::ServerMethodCommand& command);
    // The length argument is an output, and it is the source of the size parameters that the
    // stream-returning operations expose.
    QIODevice* keepStream(remote::ServerMethodCommand& command, qint64& length);

    // A reference, so the connection must outlive this proxy and every command it prepares.
    remote::RemoteConnection& m_connection;
    // Keyed by method name; a command is added on its first call, and Command and Invoke look it
    // up afterwards.
    QHash<QString, std::shared_ptr<remote::ServerMethodCommand>> m_commands;
};
