#pragma once

#include <QString>

namespace server::documents {

/// Amounts as the wholesaler writes them: Turkish digit grouping, two decimals, "TL".
class Money
{
public:
    static QString text(double amount);
};

} // namespace server::documents
