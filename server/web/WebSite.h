#pragma once

#include "HttpMessage.h"
#include "RateLimiter.h"

namespace server::store {
class Database;
} // namespace server::store

namespace server::web {

/// The wholesaler's web resources: the main page, product pictures
/// ("resimgoster.ashx?id=N"), the card-payment page that shows what it was given
/// ("nivakart.html"), the request form ("formmailgonder.aspx", whose posts go to the mail
/// outbox), the installer download ("exe/OtoKorvelSetup.exe") and the client's Debian
/// package ("deb/otokorvel.deb"), each with its SHA-256 beside it (".sha256"); for operators
/// "health" (200, or 503 when the database does not answer) and "metrics" (Prometheus text). The
/// request form takes posts of a bounded size, a few per source address and minute, with one-line
/// fields.
class WebSite
{
public:
    /// The largest form post accepted.
    static constexpr qsizetype MaxFormBytes = 8 * 1024;

    WebSite(store::Database& db, QString installerPath, QString packagePath = {});
    HttpResponse respond(const HttpRequest& request);

private:
    HttpResponse mainPage();
    HttpResponse picture(const HttpRequest& r);
    HttpResponse paymentPage(const HttpRequest& r);
    HttpResponse requestForm(const HttpRequest& r);
    HttpResponse saveRequest(const HttpRequest& r);
    /// The file at `path`, or its SHA-256 in hex when `digest`; 404 without the file.
    HttpResponse download(const QString& path, bool digest);
    HttpResponse health();
    HttpResponse metrics();

    store::Database& m_db;
    QString m_installerPath;
    QString m_packagePath;
    RateLimiter m_formPosts;
};

} // namespace server::web
