#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

class TickerPanel;

namespace remote {
class RemoteConnection;
} // namespace remote

namespace ui {
class AnimatedPicture;
} // namespace ui

/// The news line and the three banners, fetched once by the start-up batch. Each loader has
/// two halves: its work (`KayanYaziAl`, `BannerREsimAl`, `BannerREsimAlUst`,
/// `BannerREsimAlAlt`) runs on the batch's task over its own clone of the main connection,
/// with the reporting connection check, and touches no widget; its GUI half shows what came.
///
/// A banner's work gives the picture's bytes, an empty array when the server announces no
/// banner, and nothing when the check failed, the call raised or the transfer broke off
/// (which is not told to the user).
class KayanYaziBanner
{
public:
    /// The areas the loaders fill: the news line and bottom banner panel, the header banner
    /// and the full-width strip under the header.
    KayanYaziBanner(TickerPanel* Panel5, ui::AnimatedPicture* RxGIFAnimator1,
                    ui::AnimatedPicture* RxGIFAnimator2);

    /// `KayanYaziGetir`; an error of the call is not caught here.
    static std::optional<QString> KayanYaziAl(remote::RemoteConnection& klon);
    /// `BannerResimVer`, the header banner (GIF).
    static std::optional<QByteArray> BannerREsimAl(remote::RemoteConnection& klon);
    /// `BannerResimVer2`, the strip under the header (GIF).
    static std::optional<QByteArray> BannerREsimAlUst(remote::RemoteConnection& klon);
    /// `BannerResimVer3`, the bottom banner (Windows bitmap).
    static std::optional<QByteArray> BannerREsimAlAlt(remote::RemoteConnection& klon);

    void KayanYaziGoster(const std::optional<QString>& yazi) const;
    void BannerGoster(const std::optional<QByteArray>& resim) const;
    /// The strip takes the picture's height; without a banner it is cleared and 0 high.
    void UstBannerGoster(const std::optional<QByteArray>& resim) const;
    void AltBannerGoster(const std::optional<QByteArray>& resim) const;

private:
    TickerPanel* Panel5;
    ui::AnimatedPicture* RxGIFAnimator1;
    ui::AnimatedPicture* RxGIFAnimator2;
};
