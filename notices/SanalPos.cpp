/*
 * Drives the online-payment tab: on each show it fetches the account balance, builds the payment
 * page address and opens it in the chosen browser. The balance comes over a fresh clone of the
 * connection with a silent check, and an empty answer stops the whole path with an error message
 * and a request for the stock list. The browser is chosen by a replaceable function that defaults
 * to the system's own choice. The embedded web view is made only when the embedded browser is
 * first used.
 */
#include "SanalPos.h"

#include "AppConfig.h"
#include "AppError.h"
#include "BrowserPaths.h"
#include "CheckedConnection.h"
#include "MesajGoster.h"
#include "Shell.h"
#include "TServerMethods1Client.h"
#include "TSonucBilgisi.h"
#include "TabSheet.h"
#include "TextHelpers.h"

#include <QUrl>
#include <QWebEngineView>

using namespace platform;
using namespace remote;

namespace {

/// One value of the address's query.
QString degerKodla(const QString& metin)
{
    // The later replacements never add any of the characters they look for, because "%26", "%3D",
    // "%2B" and "%23" contain none of them, so their order does not matter; "A&B" leaves as
    // "A%26B".
    QString kod = UrlKodla(metin);
    kod.replace(u'&', QStringLiteral("%26"));
    kod.replace(u'=', QStringLiteral("%3D"));
    kod.replace(u'+', QStringLiteral("%2B"));
    kod.replace(u'#', QStringLiteral("%23"));
    return kod;
}

} // namespace

SanalPos::SanalPos(const RemoteConnection& bagc, const TSonucBilgisi& sbilgi, ui::TabSheet* ss,
                   QObject* parent)
    : QObject(parent), m_bagc(bagc), m_sbilgi(sbilgi), m_ss(ss),
      m_tarayiciBulucu(&SanalPos::sistemTarayicisi)
{
    setObjectName(ss->objectName());
    connect(m_ss, &ui::TabSheet::Show, this, &SanalPos::ssShow);
}

void SanalPos::ssShow()
{
    // The balance is fetched before any browser is chosen, so a failed fetch opens nothing.
    const QString bakiye = CariDurumAl();
    // An empty string covers a failed check, a raised call and an empty answer from the server
    // alike.
    if (bakiye.isEmpty()) {
        MesajGoster(QStringLiteral("Bağlantı Hatası \r\nLütfen Sonra Tekrar Deneyiniz !"),
                    MessageKind::Error, MessageButton::OkOnly, MessageButton::Ok);
        emit stokListesiIstendi();
        return;
    }
    const QString adres =
        OdemeAdresi(AppConfig::webBase(), m_sbilgi.CARINO(), m_sbilgi.CariAdi(), bakiye);
    // The chooser is called on every show, so a browser installed in the meantime is noticed.
    const TarayiciSecimi secim = m_tarayiciBulucu();
    switch (secim.tarayici) {
    case Tarayici::Gomulu:
        // `sitem()` builds the view on the first embedded show; later shows load the new address
        // into that same view.
        sitem()->setUrl(QUrl(adres));
        break;
    case Tarayici::Chrome:
        // Whether the shell could start it is not looked at: the page is Chrome's now.
        Shell::open(secim.chromeYolu, {adres});
        break;
    case Tarayici::Yok:
        MesajGoster(QStringLiteral("Sisteminiz Güvenli Değil\r\nÖdeme Alamıyoruz !\r\n"
                                   "Lütfen Windows'u güncelleyiniz"),
                    MessageKind::Warning, MessageButton::OkOnly, MessageButton::Ok);
        break;
    }
}

QString SanalPos::CariDurumAl() const
{
    // The clone lives only for this call and is destroyed on every return path.
    const std::unique_ptr<RemoteConnection> klon = m_bagc.Clone();
    CheckedConnection call(*klon, false);
    if (!call.isOpen())
        return {};
    try {
        TServerMethods1Client proxy(*klon);
        // The account number comes from the session data, the same number that goes into the page
        // address.
        return proxy.CariDurumVer(m_sbilgi.CARINO());
    } catch (const AppError&) {
        return {};
    }
}

QString SanalPos::OdemeAdresi(const QString& webBase, int carino, const QString& cariAdi,
                              const QString& bakiye)
{
    return webBase + QStringLiteral("nivakart.html?carino=") + QString::number(carino) +
           QStringLiteral("&sube=MERKEZ&firmasi=") + degerKodla(cariAdi) +
           QStringLiteral("&bakiye=") + degerKodla(bakiye);
}

SanalPos::TarayiciSecimi SanalPos::TarayiciSec(int ieVersiyonu, const QString& chromeYolu)
{
    // The version is checked first, so a qualifying embedded browser wins even when Chrome is also
    // present.
    if (ieVersiyonu >= 400)
        return {Tarayici::Gomulu};
    // A path of blanks counts as none: (11, "  ") gives `Yok`, while (11, a real path) gives
    // `Chrome` with that path.
    if (!chromeYolu.trimmed().isEmpty())
        return {Tarayici::Chrome, chromeYolu};
    return {Tarayici::Yok};
}

SanalPos::TarayiciSecimi SanalPos::sistemTarayicisi()
{
#ifdef Q_OS_WIN
    return TarayiciSec(IEVersiyonu(), ChromeYoluBul());
#else
    // Off Windows the embedded view is the web engine itself, so it is always chosen.
    return {Tarayici::Gomulu};
#endif
}

QWebEngineView* SanalPos::sitem()
{
    if (m_sitem == nullptr) {
        // Parented to the tab and set as its content, so the tab owns the view and shows it.
        m_sitem = new QWebEngineView(m_ss);
        m_sitem->setObjectName(QStringLiteral("sitem"));
        m_ss->setContent(m_sitem);
    }
    return m_sitem;
}
