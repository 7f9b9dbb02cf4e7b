#pragma once

#include <QList>
#include <QString>

class TSonucBilgisi;

namespace remote {
class RecordSetReader;
class RemoteConnection;
} // namespace remote

namespace ui {
class TabSheet;
} // namespace ui

/// The counts on the work tabs' captions at start (`BalonYaz`): how many cart lines, new
/// products, campaign products, announcements and order balances wait, from one call of
/// `BalonGetir` in the start-up batch, written as the count, "=" and the section's name
/// ("3=Sepet"). The tabs' own loaders rewrite their captions later.
class Balonlar
{
public:
    /// Positions of the counts in a row of `BalonGetir`, whose column names are the server's.
    enum Konum
    {
        SepetKonumu = 0,
        YeniKonumu = 1,
        KampanyaKonumu = 2,
        DuyuruKonumu = 3,
        BakiyeKonumu = 4,
    };

    /// One row of the answer.
    struct Sayilar
    {
        int sepet = 0;
        int yeni = 0;
        int kampanyali = 0;
        int duyuru = 0;
        double bakiyeler = 0;
    };

    /// The tabs whose captions carry the counts.
    struct Sekmeler
    {
        ui::TabSheet* ssepet = nullptr;
        ui::TabSheet* syeniler = nullptr;
        ui::TabSheet* skampanyali = nullptr;
        ui::TabSheet* sTabSheetduyuru = nullptr;
        ui::TabSheet* sTabbakiyeler = nullptr;
    };

    explicit Balonlar(const Sekmeler& sekmeler);

    /// The work on the batch's task: `BalonGetir` with a copy of the session over `klon`,
    /// with the reporting connection check; the rows in order, none when the check failed.
    /// An error of the call, or a row too short to read, escapes.
    static QList<Sayilar> BalonYaz(remote::RemoteConnection& klon, const TSonucBilgisi& bilgi);
    /// Reads the answer's rows by position; raises on a row of fewer than five columns.
    static QList<Sayilar> oku(remote::RecordSetReader& satirlar);
    /// The GUI half: writes the captions from every row in turn, so the last row's remain;
    /// without rows the captions stay.
    void yaz(const QList<Sayilar>& satirlar) const;
    /// A balance figure as the caption shows it: the shortest general form with up to 15
    /// significant digits, the locale's decimal separator and no grouping ("2,5", "3").
    static QString bakiyeYazisi(double bakiye);

private:
    Sekmeler m_sekmeler;
};
