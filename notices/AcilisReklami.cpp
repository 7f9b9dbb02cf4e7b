/*
 * Fetches the opening-screen count over a connection clone. On the GUI side it stores that count
 * and writes it into the announcements caption. The slide window is shown later, and only when the
 * stored count is nonzero.
 */
#include "AcilisReklami.h"

#include "AppError.h"
#include "CheckedConnection.h"
#include "DuyuruEylemi.h"
#include "TServerMethods1Client.h"
#include "TabSheet.h"
#include "Tacilisreklam.h"

#include <QWidget>

using namespace platform;
using namespace remote;

AcilisReklami::AcilisReklami(const RemoteConnection& bagc, ui::TabSheet* sTabSheetduyuru,
                             DuyuruEylemi* eylem, QWidget* anaPencere)
    : QObject(anaPencere), m_bagc(bagc), m_sTabSheetduyuru(sTabSheetduyuru), m_eylem(eylem),
      m_anaPencere(anaPencere)
{
    setObjectName(QStringLiteral("acilisReklami"));
}

std::optional<int> AcilisReklami::AcilisReklamAdetAl(RemoteConnection& klon)
{
    CheckedConnection call(klon, true);
    if (!call.isOpen())
        return std::nullopt;
    try {
        TServerMethods1Client proxy(klon);
        return proxy.AcilisReklamAdet();
    } catch (const AppError&) {
        // Without a count there is simply no advertisement.
        return std::nullopt;
    }
}

void AcilisReklami::adetGeldi(std::optional<int> adet)
{
    // A failed fetch sets the count to zero, so AcilisReklamGoster then shows nothing.
    _acilisadet = adet.value_or(0);
    if (adet)
        m_sTabSheetduyuru->setCaption(QString::number(*adet) + QStringLiteral("=Duyurular"));
}

void AcilisReklami::AcilisReklamGoster()
{
    if (_acilisadet == 0)
        return;
    // The window lives in an inner block so that it is destroyed before the action runs. A search
    // or tab switch caused by the click then happens with the modal window gone.
    QString arama;
    {
        Tacilisreklam pencere(m_anaPencere);
        pencere.Ac(m_anaPencere, m_bagc);
        if (pencere.exec() != Tacilisreklam::Tiklandi)
            return;
        arama = pencere.arama;
    }
    m_eylem->Yap(arama);
}
