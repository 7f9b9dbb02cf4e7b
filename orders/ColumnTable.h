#pragma once

#include "GridColumn.h"

#include <QList>
#include <QString>
#include <initializer_list>

/// Declares the columns of the account's document grids from short tables of field names
/// and captions: those shown from the start, those hidden that the user may show through
/// the column customization, and those hidden and never offered. A column without a
/// caption shows its field name in the header.
class ColumnTable
{
public:
    struct Entry
    {
        QString field;
        QString caption{};
    };

    static QList<ui::GridColumn> shown(std::initializer_list<Entry> entries);
    static QList<ui::GridColumn> offered(std::initializer_list<Entry> entries);
    static QList<ui::GridColumn> withheld(std::initializer_list<Entry> entries);
};
