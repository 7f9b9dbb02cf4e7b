#pragma once

#include <QObject>
#include <functional>

class QWebEngineView;
class TSonucBilgisi;

namespace remote {
class RemoteConnection;
} // namespace remote

namespace ui {
class TabSheet;
} // namespace ui

/// The online-payment tab `ss` ("Sanal Pos"). Every time it is shown it asks the server for
/// the account's balance (the window waits for the answer), builds the address of the
/// wholesaler's card-payment page with the account number, the company name and the balance,
/// and opens it: in the tab's embedded browser `sitem`, in Chrome through the shell, or, on
/// a system that has neither that qualifies, not at all with a warning. Without a balance
/// the user is told of the connection failure and sent back to the stock list.
class SanalPos : public QObject
{
    Q_OBJECT

public:
    enum class Tarayici
    {
        Gomulu, // the tab's embedded browser
        Chrome, // Chrome, started through the shell
        Yok,    // none that qualifies
    };

    /// The browser the payment page opens in, and Chrome's path when that is the one.
    struct TarayiciSecimi
    {
        Tarayici tarayici = Tarayici::Yok;
        QString chromeYolu{};
    };
    using TarayiciBulucu = std::function<TarayiciSecimi()>;

    /// The tab on `ss` for the session `sbilgi`, calling over clones of `bagc`.
    SanalPos(const remote::RemoteConnection& bagc, const TSonucBilgisi& sbilgi, ui::TabSheet* ss,
             QObject* parent = nullptr);

    /// The tab was shown.
    void ssShow();
    /// The account's balance as the server writes it (`CariDurumVer`, silent connection
    /// check); empty when it could not be fetched.
    QString CariDurumAl() const;

    /// The payment page's address under `webBase` (which ends in "/"). The company name and
    /// the balance are percent-encoded as `UrlKodla` does, and so are the characters that
    /// would end a value ("&", "=", "+", "#"), so a name like "A&B" arrives whole.
    static QString OdemeAdresi(const QString& webBase, int carino, const QString& cariAdi,
                               const QString& bakiye);
    /// The choice where the embedded browser is Internet Explorer's: the embedded one from
    /// version 400 on (the major version compared as it is, so no version in use qualifies),
    /// otherwise Chrome when `chromeYolu` is not blank, otherwise none.
    static TarayiciSecimi TarayiciSec(int ieVersiyonu, const QString& chromeYolu);
    /// This system's choice: on Windows by `IEVersiyonu` and `ChromeYoluBul`; elsewhere the
    /// embedded browser, which is the web engine itself.
    static TarayiciSecimi sistemTarayicisi();
    /// Replaces how the browser is chosen (tests take each road with it).
    void setTarayiciBulucu(TarayiciBulucu bulucu) { m_tarayiciBulucu = std::move(bulucu); }

signals:
    /// The balance could not be fetched: the stock list is wanted instead.
    void stokListesiIstendi();

private:
    /// The embedded browser, made the first time it is needed.
    QWebEngineView* sitem();

    const remote::RemoteConnection& m_bagc;
    const TSonucBilgisi& m_sbilgi;
    ui::TabSheet* m_ss;
    TarayiciBulucu m_tarayiciBulucu;
    QWebEngineView* m_sitem = nullptr;
};
