/*
 * A page of the work area that holds its tab's caption, picture index, visibility and one content
 * widget in a margin-free layout. Changing the caption or the visibility emits `tabChanged`, even
 * when the value is unchanged.
 */
#include "TabSheet.h"

#include <QVBoxLayout>

namespace ui {

TabSheet::TabSheet(const QString& caption, int imageIndex, QWidget* parent)
    : QWidget(parent), m_caption(caption), m_imageIndex(imageIndex)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
}

void TabSheet::setCaption(const QString& caption)
{
    m_caption = caption;
    emit tabChanged();
}

void TabSheet::setTabVisible(bool visible)
{
    m_tabVisible = visible;
    emit tabChanged();
}

void TabSheet::setContent(QWidget* content)
{
    // The previous content is deleted before the new one is laid out, so a page holds one content
    // widget at a time.
    delete m_content;
    m_content = content;
    layout()->addWidget(content);
}

} // namespace ui
