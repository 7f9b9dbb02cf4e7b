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
/// outbox) and the installer download ("exe/OtoKorvelSetup.exe"). The request form takes
/// posts of a bounded size, a few per source address and minute, with one-line fields.
class WebSite
{
public:
    /// The largest form post accepted.
    static constexpr qsizetype MaxFormBytes = 8 * 1024;

    WebSite(store::Database& db, QString installerPath);
    HttpResponse respond(const HttpRequest& request);

private:
    HttpResponse mainPage();
    HttpResponse picture(const HttpRequest& r);
    HttpResponse paymentPage(const HttpRequest& r);
    HttpResponse requestForm(const HttpRequest& r);
    HttpResponse saveRequest(const HttpRequest& r);
    HttpResponse installer();

    store::Database& m_db;
    QString m_installerPath;
    RateLimiter m_formPosts;
};

} // namespace server::web
