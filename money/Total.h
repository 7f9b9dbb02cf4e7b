#pragma once

#include <QtGlobal>

namespace money {

/// A sum of money kept in whole kuruş: every amount is rounded to two decimals as it is
/// added (IkiHaneYuvarla), so that however many amounts go in, the sum carries no binary
/// remainder.
class Total
{
public:
    /// `amount` in lira, rounded to whole kuruş.
    static qint64 kurus(double amount);
    /// `kurus` in lira.
    static double lira(qint64 kurus) { return double(kurus) / 100; }

    void add(double amount) { m_kurus += kurus(amount); }
    void addKurus(qint64 kurus) { m_kurus += kurus; }
    qint64 kurus() const { return m_kurus; }
    double value() const { return lira(m_kurus); }

private:
    qint64 m_kurus = 0;
};

} // namespace money
