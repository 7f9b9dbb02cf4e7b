#pragma once

#include "BackgroundFetch.h"
#include "DataTable.h"
#include "GridPage.h"

#include <QObject>
#include <optional>

class QAction;
class QMenu;
class TSonucBilgisi;

namespace remote {
class ClientDataSet;
class RemoteConnection;
} // namespace remote

/// The account statement tab `sccariekstre`: every movement of the session's account in
/// `EKSTRE`, fetched in the background each time the tab is shown, with the running
/// balance and its side computed here. A movement that is an invoice or a collection is
/// asked to be opened ("Hareket İncele", double-click).
///
/// Showing the tab again while a fetch runs starts a new one for the session's account as
/// it is now; only the newest answer fills `EKSTRE`.
class StatementTab : public QObject
{
    Q_OBJECT

public:
    /// What a movement's kind leads to.
    enum EvrakTuru
    {
        DetayYok = 0,
        TahsilatEvragi = 1,
        FaturaEvragi = 2
    };

    /// The tab on `sayfa` (the page `sccariekstre`, the grid `cxGrid5`, the data set
    /// `EKSTRE`), fetching over clones of `bagc` for the session `sbilgi`.
    StatementTab(const ui::GridPage& sayfa, const remote::RemoteConnection& bagc,
                 const TSonucBilgisi& sbilgi, QObject* parent = nullptr);

    /// The tab was shown: detaches the grid and fetches the statement in the background.
    void sccariekstreShow();
    /// The fetch's work on the clone `klon`: the statement of account `carino`, or nothing
    /// when the connection could not be opened or the call failed.
    static std::optional<remote::DataTable> EkstreGetir(remote::RemoteConnection& klon,
                                                        int carino);
    /// Writes the running balance `BAKIYE` (debit minus credit, summed top-down in the
    /// data set's order in whole kuruş) and its side `D` ("B" above zero, "A" below, " " at
    /// zero) on every row. An empty debit or credit counts as zero.
    static void EkstreBakiyeHesapla(remote::ClientDataSet& ekstre);
    /// The document a movement kind leads to, compared exactly: "Tediye" and "Tahsilat" a
    /// collection, any kind containing "Fatura" an invoice, anything else none.
    static EvrakTuru EvrakTuruBul(const QString& turadi);

    /// "Hareket İncele": asks for the focused movement's invoice or collection; nothing
    /// without a focused row or for another kind.
    void H1Click();
    /// "Yazdır": the statement as a document in the print preview, with the sums of debit
    /// and credit and the balance at its end.
    void YazdirClick();
    /// Double-click on a movement, as "Hareket İncele".
    void cxGridDBTableView4DblClick();

signals:
    /// The statement fetch has started (true) or ended (false).
    void mesgul(bool mesgul);
    /// The invoice `idno` is to be shown.
    void faturaAcIstendi(int idno);
    /// The collection or payment `idno` is to be shown.
    void tahsilatAcIstendi(int idno);

private:
    void basladi();
    void tamam(std::optional<remote::DataTable> ekstre);
    void bitti();

    ui::GridPage m_sayfa;
    const remote::RemoteConnection& m_bagc;
    const TSonucBilgisi& m_sbilgi;
    QMenu* popekstre;
    QAction* H1;
    QAction* Yazdir1;
    remote::BackgroundFetch m_fetch;
};
