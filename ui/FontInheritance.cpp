#include "FontInheritance.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace ui {

void FontInheritance::install()
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || app->findChild<FontInheritance*>(QString(), Qt::FindDirectChildrenOnly))
        return;
    QCoreApplication::setAttribute(Qt::AA_UseStyleSheetPropagationInWidgetStyles);
    app->installEventFilter(new FontInheritance(app));
}

bool FontInheritance::eventFilter(QObject* watched, QEvent* event)
{
    // Polish comes after the sheet has set the fonts its rules give; those count as the
    // part's own. An empty font asks for the parent's.
    if (event->type() == QEvent::Polish) {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget && !widget->isWindow() && !widget->testAttribute(Qt::WA_SetFont))
            widget->setFont(QFont());
    }
    return false;
}

} // namespace ui
