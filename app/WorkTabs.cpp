/*
 * Holds the main window's work sheets as tabs of one tab widget, each added through addSheet with
 * its caption and a tab picture. Each sheet reports caption or visibility changes and activation
 * requests through signals, which syncTab and setActiveSheet carry out on the tab bar.
 * activeChanged keeps m_active up to date and tells the sheet being left that it is hidden and the
 * sheet reached that it is shown.
 */
#include "WorkTabs.h"

#include "TabSheet.h"
#include "UiPictures.h"

#include <QIcon>
#include <QTabBar>

using namespace ui;

WorkTabs::WorkTabs(QWidget* parent)
    : QTabWidget(parent),
      sstoklistesi(addSheet(QStringLiteral("sstoklistesi"), QStringLiteral("Stok Listesi"), 0)),
      ssepet(addSheet(QStringLiteral("ssepet"), QStringLiteral("Sepet"), 8)),
      sonceki(addSheet(QStringLiteral("sonceki"), QStringLiteral("Önceki Siparişler"), 3)),
      sccariekstre(addSheet(QStringLiteral("sccariekstre"), QStringLiteral("Cari Ekstre"), 1)),
      syeniler(addSheet(QStringLiteral("syeniler"), QStringLiteral("Yeni Stoklar"), 10)),
      skampanyali(
          addSheet(QStringLiteral("skampanyali"), QStringLiteral("Kampanyalı Stoklar"), 6)),
      sTabSheetduyuru(addSheet(QStringLiteral("sTabSheetduyuru"), QStringLiteral("Duyurular"), 5)),
      sTabbakiyeler(addSheet(QStringLiteral("sTabbakiyeler"), QStringLiteral("Bakiyeler"), 7)),
      ss(addSheet(QStringLiteral("ss"), QStringLiteral("Sanal Pos"), 12))
{
    setObjectName(QStringLiteral("sPageControl1"));
    setIconSize(QSize(32, 32));
    tabBar()->setExpanding(false);
    // Set by hand, because the current change made while the tabs were added happened before the
    // connect below.
    m_active = sstoklistesi;
    connect(this, &QTabWidget::currentChanged, this, &WorkTabs::activeChanged);
}

TabSheet* WorkTabs::addSheet(const QString& name, const QString& caption, int imageIndex)
{
    auto* sheet = new TabSheet(caption, imageIndex, this);
    sheet->setObjectName(name);
    addTab(sheet, QIcon(UiPictures::tabImages().at(imageIndex)), caption);
    connect(sheet, &TabSheet::tabChanged, this, [this, sheet] { syncTab(sheet); });
    connect(sheet, &TabSheet::activationRequested, this, [this, sheet] { setActiveSheet(sheet); });
    return sheet;
}

void WorkTabs::setActiveSheet(TabSheet* sheet)
{
    // A hidden tab cannot become current, so the request is dropped.
    if (sheet->isTabVisible())
        setCurrentWidget(sheet);
}

TabSheet* WorkTabs::activeSheet() const
{
    return m_active;
}

void WorkTabs::syncTab(TabSheet* sheet)
{
    const int index = indexOf(sheet);
    setTabText(index, sheet->caption());
    setTabVisible(index, sheet->isTabVisible());
}

void WorkTabs::activeChanged(int index)
{
    // widget(-1) gives null when no tab is current; then only the old sheet hears Hide.
    auto* now = qobject_cast<TabSheet*>(widget(index));
    if (now == m_active)
        return;
    TabSheet* before = m_active;
    m_active = now;
    if (before)
        emit before->Hide();
    if (now)
        emit now->Show();
}
