/*
 * Fetches the news line and the three banner pictures from the server and puts each into its
 * screen area. Each loader is a static half that needs only a connection and touches no widget;
 * its display half is called later on the object that holds the widget pointers. The three banner
 * loaders share one transfer routine and differ only in the server method they name. The fetch
 * half returns an empty optional when there is nothing to use, and the display half then leaves
 * its area as it was.
 */
#include "KayanYaziBanner.h"

#include "AnimatedPicture.h"
#include "AppError.h"
#include "CheckedConnection.h"
#include "StreamRule.h"
#include "TServerMethods1Client.h"
#include "TickerPanel.h"

using namespace platform;
using namespace remote;

namespace {

using BannerMethod = QIODevice* (TServerMethods1Client::*)(qint64&);

/// The transfer common to the three banners.
std::optional<QByteArray> bannerAl(RemoteConnection& klon, BannerMethod method)
{
    // The reporting connection check comes first; when it fails nothing is asked of the server and
    // the caller gets no value.
    CheckedConnection call(klon, true);
    if (!call.isOpen())
        return std::nullopt;
    try {
        TServerMethods1Client proxy(klon);
        qint64 uzunluk = 0;
        // The server method fills `uzunluk` with the picture's length and returns the stream to
        // read it from.
        QIODevice* akis = (proxy.*method)(uzunluk);
        // A length of 0 is the server saying there is no banner, which differs from a failure: the
        // caller gets an empty array, not an empty optional.
        if (uzunluk == 0)
            return QByteArray();
        // `StreamRule::take` reads exactly `uzunluk` bytes and gives no value when the stream ends
        // early.
        return StreamRule::take(akis, uzunluk);
    } catch (const AppError&) {
        // A banner is decoration: one that cannot be fetched is simply not shown.
        return std::nullopt;
    }
}

} // namespace

KayanYaziBanner::KayanYaziBanner(TickerPanel* Panel5, ui::AnimatedPicture* RxGIFAnimator1,
                                 ui::AnimatedPicture* RxGIFAnimator2)
    : Panel5(Panel5), RxGIFAnimator1(RxGIFAnimator1), RxGIFAnimator2(RxGIFAnimator2)
{
}

std::optional<QString> KayanYaziBanner::KayanYaziAl(RemoteConnection& klon)
{
    CheckedConnection call(klon, true);
    if (!call.isOpen())
        return std::nullopt;
    // No try block here, so an `AppError` from `KayanYaziGetir` reaches the caller, unlike the
    // banner loaders.
    TServerMethods1Client proxy(klon);
    return proxy.KayanYaziGetir();
}

std::optional<QByteArray> KayanYaziBanner::BannerREsimAl(RemoteConnection& klon)
{
    return bannerAl(klon, &TServerMethods1Client::BannerResimVer);
}

std::optional<QByteArray> KayanYaziBanner::BannerREsimAlUst(RemoteConnection& klon)
{
    return bannerAl(klon, &TServerMethods1Client::BannerResimVer2);
}

std::optional<QByteArray> KayanYaziBanner::BannerREsimAlAlt(RemoteConnection& klon)
{
    return bannerAl(klon, &TServerMethods1Client::BannerResimVer3);
}

void KayanYaziBanner::KayanYaziGoster(const std::optional<QString>& yazi) const
{
    if (yazi)
        Panel5->KayanYaziGoster(*yazi);
}

void KayanYaziBanner::BannerGoster(const std::optional<QByteArray>& resim) const
{
    // An empty array is ignored, so the header keeps whatever picture it showed before.
    if (resim && !resim->isEmpty())
        RxGIFAnimator1->loadFromBytes(*resim);
}

void KayanYaziBanner::UstBannerGoster(const std::optional<QByteArray>& resim) const
{
    if (!resim)
        return;
    if (!resim->isEmpty()) {
        RxGIFAnimator2->loadFromBytes(*resim);
        return;
    }
    // With no strip banner the strip is emptied and squeezed to 0 pixels, so it takes no room
    // under the header.
    RxGIFAnimator2->clearAnimation();
    RxGIFAnimator2->setFixedHeight(0);
}

void KayanYaziBanner::AltBannerGoster(const std::optional<QByteArray>& resim) const
{
    if (!resim)
        return;
    // The bottom banner's empty and filled cases both go to the panel, which sets its own height
    // for each.
    if (resim->isEmpty())
        Panel5->AltBannerYok();
    else
        Panel5->AltBannerGoster(*resim);
}
