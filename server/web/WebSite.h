#pragma once

#include "HttpMessage.h"

namespace server::store {
class Database;
} // namespace server::store

namespace server::web {

/// The wholesaler's web resources: the main page, product pictures
/// ("resimgoster.ashx?id=N"), the card-payment page that shows what it was given
/// ("nivakart.html"), the request form ("formmailgonder.aspx", whose posts go to the mail
/// outbox) and the installer download ("exe/OtoKorvelSetup.exe").
class WebSite
{
public:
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
};

} // namespace server::web
