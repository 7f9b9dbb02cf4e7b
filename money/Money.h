#pragma once

#include <QString>

namespace money {

/// Amounts as the wholesaler writes them: Turkish digit grouping, two decimals rounded as
/// the client rounds them, "TL".
class Money
{
public:
    static QString text(double amount);
};

} // namespace money
