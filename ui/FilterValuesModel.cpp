/*
 * Holds a header filter's values alongside a parallel vector of check flags and a running count of
 * the checked ones. setValues, setAllChecked and setChecked each keep that count equal to the
 * number of set flags and announce it with checkedCountChanged. Views read and write the flags
 * through the CheckStateRole of data and setData, and toggle flips a single row.
 */
#include "FilterValuesModel.h"

namespace ui {

void FilterValuesModel::setValues(const QStringList& values,
                                  const std::optional<QSet<QString>>& checked)
{
    beginResetModel();
    m_values = values;
    // Every value starts checked. With a set given, each value not in it is unchecked and taken
    // off the count, so values a, b, c with the set {b} end at a count of 1.
    m_checked.assign(values.size(), 1);
    m_checkedCount = static_cast<int>(values.size());
    if (checked) {
        for (int i = 0; i < values.size(); ++i) {
            m_checked[i] = checked->contains(values[i]) ? 1 : 0;
            m_checkedCount -= m_checked[i] ? 0 : 1;
        }
    }
    endResetModel();
    // The count is announced after endResetModel, so listeners already see the new rows.
    emit checkedCountChanged(m_checkedCount);
}

QSet<QString> FilterValuesModel::checkedValues() const
{
    QSet<QString> set;
    for (int i = 0; i < m_values.size(); ++i) {
        if (m_checked[i])
            set.insert(m_values[i]);
    }
    return set;
}

void FilterValuesModel::setAllChecked(bool checked)
{
    std::fill(m_checked.begin(), m_checked.end(), checked ? 1 : 0);
    m_checkedCount = checked ? static_cast<int>(m_values.size()) : 0;
    // With no values, index(rowCount() - 1) would be invalid, so no changed range is signalled.
    if (!m_values.isEmpty())
        emit dataChanged(index(0), index(rowCount() - 1), {Qt::CheckStateRole});
    emit checkedCountChanged(m_checkedCount);
}

void FilterValuesModel::toggle(int row)
{
    // Rows out of range are ignored here. setChecked does no bounds check of its own.
    if (row >= 0 && row < rowCount())
        setChecked(row, !m_checked[row]);
}

void FilterValuesModel::setChecked(int row, bool checked)
{
    // Setting a row to the state it already has changes nothing and emits nothing, so the count
    // cannot drift.
    if (bool(m_checked[row]) == checked)
        return;
    m_checked[row] = checked ? 1 : 0;
    m_checkedCount += checked ? 1 : -1;
    emit dataChanged(index(row), index(row), {Qt::CheckStateRole});
    emit checkedCountChanged(m_checkedCount);
}

int FilterValuesModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_values.size());
}

QVariant FilterValuesModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const QString& value = m_values[index.row()];
    if (role == Qt::DisplayRole)
        return value.isEmpty() ? QStringLiteral("(Boş)") : value;
    if (role == Qt::CheckStateRole)
        return static_cast<int>(m_checked[index.row()] ? Qt::Checked : Qt::Unchecked);
    if (role == Qt::UserRole)
        return value;
    return {};
}

bool FilterValuesModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::CheckStateRole || !checkIndex(index, CheckIndexOption::IndexIsValid))
        return false;
    // Any state other than Checked, including partially checked, unchecks the row.
    setChecked(index.row(), value.toInt() == Qt::Checked);
    return true;
}

Qt::ItemFlags FilterValuesModel::flags(const QModelIndex& index) const
{
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsUserCheckable : Qt::NoItemFlags;
}

} // namespace ui
