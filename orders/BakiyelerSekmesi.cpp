/*
 * Ties the "Bakiyeler" tab to a balances window that exists only while the tab is shown: the show
 * handler embeds a new window and asks it for the balances, and the hide handler destroys it.
 */
#include "BakiyelerSekmesi.h"

#include "TabSheet.h"
#include "Tbakiyesiparisler.h"

using namespace remote;
using namespace ui;

BakiyelerSekmesi::BakiyelerSekmesi(TabSheet* sTabbakiyeler, RemoteConnection& bagc,
                                   const TSonucBilgisi& sbilgi, QObject* parent)
    : QObject(parent), m_sayfa(sTabbakiyeler), m_bagc(bagc), m_sbilgi(sbilgi)
{
    setObjectName(QStringLiteral("bakiyeler"));
    connect(m_sayfa, &TabSheet::Show, this, &BakiyelerSekmesi::sTabbakiyelerShow);
    connect(m_sayfa, &TabSheet::Hide, this, &BakiyelerSekmesi::sTabbakiyelerHide);
}

void BakiyelerSekmesi::sTabbakiyelerShow()
{
    // A window left from an earlier show is destroyed first; the QPointer is null if it is already
    // gone, and deleting null does nothing.
    sTabbakiyelerHide();
    benimbakiyesiparisler = Tbakiyesiparisler::sekmeyeYerlestir(m_sayfa, m_bagc, m_sbilgi);
    benimbakiyesiparisler->BakiyeAlalim();
}

void BakiyelerSekmesi::sTabbakiyelerHide()
{
    delete benimbakiyesiparisler;
}

Tbakiyesiparisler* BakiyelerSekmesi::pencere() const
{
    return benimbakiyesiparisler;
}
