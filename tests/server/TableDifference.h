#pragma once

#include "DataTable.h"

#include <QString>

/// Compares result tables cell by cell, for tests that read the same rows two ways.
class TableDifference
{
public:
    /// The first difference between two tables (shape, column name or type, cell), or an
    /// empty text when they are equal.
    static QString first(const remote::DataTable& a, const remote::DataTable& b);
};
