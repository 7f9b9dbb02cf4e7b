#pragma once

#include "BackgroundFetch.h"
#include "DataTable.h"
#include "GridPage.h"

#include <QObject>

class DuyuruEylemi;

namespace remote {
class RemoteConnection;
} // namespace remote

/// The announcements tab `sTabSheetduyuru` ("Duyurular"): the wholesaler's opening screens,
/// one large picture per row, fetched afresh in the background every time the tab is shown.
/// A double-click on an announcement carries out its action. The tab's caption belongs to
/// the badges, not to this tab.
class DuyuruSekmesi : public QObject
{
    Q_OBJECT

public:
    /// Keys of the grid's columns: the picture, and the hidden title and action.
    static const QString Duyuru;
    static const QString Baslik;
    static const QString Arama;

    /// The tab on `sayfa`, fetching over clones of `bagc`; double-clicks go to `eylem`.
    DuyuruSekmesi(const remote::RemoteConnection& bagc, const ui::GridPage& sayfa,
                  DuyuruEylemi* eylem, QObject* parent = nullptr);

    /// The announcements grid `cxGridduyuru`: no header, 405-pixel rows of 605-pixel
    /// pictures, nothing to edit, sort, filter or rearrange.
    static ui::DataGrid* cxGridduyuru(QWidget* parent);

    /// The tab was shown: disables the grid and starts the fetch.
    void sTabSheetduyuruShow();
    /// The fetch's work on the clone `klon` with the silent connection check: the screens
    /// in order with their pictures decoded, or nothing when the connection could not be
    /// opened. An error of the call or of a picture that is no hexadecimal text escapes.
    static std::optional<remote::DataTable> DuyurulariAl(remote::RemoteConnection& klon);
    /// Double-click: the focused announcement's action, unless it is blank.
    void cxGridduyuruBandedDuyuruDblClick();

signals:
    /// The tab's fetch has started (true) or ended (false).
    void mesgul(bool mesgul);

private:
    void basladi();
    void bitti();

    const remote::RemoteConnection& m_bagc;
    ui::GridPage m_sayfa;
    DuyuruEylemi* m_eylem;
    remote::BackgroundFetch m_fetch;
};
