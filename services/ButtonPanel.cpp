/*
 * Lays out a fixed-height bottom panel with two equal fixed-size buttons pushed to its edges by a
 * stretch, and returns the panel so a parent layout can take it directly.
 */
#include "ButtonPanel.h"

#include <QHBoxLayout>
#include <QPushButton>

QWidget* ButtonPanel::arrange(QWidget* panel, QPushButton* left, QPushButton* right)
{
    panel->setFixedHeight(41);
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(15, 3, 15, 3);
    for (QPushButton* button : {left, right}) {
        button->setFixedSize(131, 35);
        button->setAutoDefault(false);
    }
    row->addWidget(left);
    row->addStretch(1);
    row->addWidget(right);
    return panel;
}
