/*
 * Binds the main window's keys to its search bar and work tabs. The constructor makes window-wide
 * shortcuts for Ctrl+F, F3 and F5, and links each grid's Escape to the search box. F5 reaches
 * Yenile, which shows the active sheet again; for the stock list it instead repeats the search
 * when the box holds text. The key list is fixed text that TusListesiGoster shows in an
 * information message with a single OK button.
 */
#include "KlavyeKisayollari.h"

#include "ClientDataSet.h"
#include "DataGrid.h"
#include "MesajGoster.h"
#include "SearchBar.h"
#include "TabSheet.h"
#include "WorkTabs.h"

#include <QShortcut>

using namespace ui;

KlavyeKisayollari::KlavyeKisayollari(QWidget* pencere, SearchBar* arama, WorkTabs* sekmeler,
                                     const QList<DataGrid*>& gridler)
    : QObject(pencere), m_arama(arama), m_sekmeler(sekmeler)
{
    setObjectName(QStringLiteral("KlavyeKisayollari"));
    kisayol(pencere, QKeySequence(Qt::CTRL | Qt::Key_F), &KlavyeKisayollari::aramayaGit);
    kisayol(pencere, QKeySequence(Qt::Key_F3), &KlavyeKisayollari::aramayaGit);
    kisayol(pencere, QKeySequence(Qt::Key_F5), &KlavyeKisayollari::Yenile);
    for (DataGrid* grid : gridler)
        connect(grid, &DataGrid::escapePressed, m_arama, &SearchBar::focusSearch);
}

// Each QShortcut is a child of the window, and this object, itself a child of the window, receives
// its activation. WindowShortcut lets the key fire whichever of the window's widgets holds the
// focus.
void KlavyeKisayollari::kisayol(QWidget* pencere, const QKeySequence& tus,
                                void (KlavyeKisayollari::*ne)())
{
    auto* kisayol = new QShortcut(tus, pencere);
    kisayol->setContext(Qt::WindowShortcut);
    connect(kisayol, &QShortcut::activated, this, ne);
}

void KlavyeKisayollari::aramayaGit()
{
    m_arama->focusSearch();
}

void KlavyeKisayollari::Yenile()
{
    TabSheet* etkin = m_sekmeler->activeSheet();
    // With no open sheet there is nothing to fetch again, and the key does nothing.
    if (etkin == nullptr)
        return;
    // The stock list has no fetch of its own: it is the search of the box's text.
    if (etkin != m_sekmeler->sstoklistesi)
        etkin->showAgain();
    else if (!m_arama->text().trimmed().isEmpty())
        m_arama->SpeedButton2Click();
}

QString KlavyeKisayollari::TusListesi()
{
    return QStringLiteral("Ctrl+F veya F3: Arama kutusuna git\r\n"
                          "Enter (arama kutusunda): Stok ara\r\n"
                          "Enter (listede): Seçili stoğu sepete ekle\r\n"
                          "Esc (listede): Arama kutusuna dön\r\n"
                          "F5: Açık sekmeyi yenile\r\n"
                          "Barkod okuyucu: Tek stok bulunursa Sepete Ekle açılır, "
                          "Enter ile eklenir");
}

void KlavyeKisayollari::TusListesiGoster() const
{
    MesajGoster(TusListesi(), MessageKind::Information, MessageButton::OkOnly, MessageButton::Ok);
}
