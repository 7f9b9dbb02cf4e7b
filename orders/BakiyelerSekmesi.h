#pragma once

#include <QObject>
#include <QPointer>

class TSonucBilgisi;
class Tbakiyesiparisler;

namespace remote {
class RemoteConnection;
} // namespace remote

namespace ui {
class TabSheet;
} // namespace ui

/// The tab "Bakiyeler" `sTabbakiyeler`: while it is the active page it holds an order
/// balances window of its own, made anew and fetched every time the page is shown and
/// destroyed when it is hidden, so the balances are always as the server has them.
class BakiyelerSekmesi : public QObject
{
    Q_OBJECT

public:
    BakiyelerSekmesi(ui::TabSheet* sTabbakiyeler, remote::RemoteConnection& bagc,
                     const TSonucBilgisi& sbilgi, QObject* parent = nullptr);

    void sTabbakiyelerShow();
    void sTabbakiyelerHide();
    /// The embedded window while the page is shown.
    Tbakiyesiparisler* pencere() const;

private:
    ui::TabSheet* m_sayfa;
    remote::RemoteConnection& m_bagc;
    const TSonucBilgisi& m_sbilgi;
    QPointer<Tbakiyesiparisler> benimbakiyesiparisler;
};
