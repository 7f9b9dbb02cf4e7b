#pragma once

/// Money amounts that the client and the server must round alike, from 0,005 TL to
/// 10.000.000,00 TL: each as it was written, and the amount it rounds to (the decimal as
/// written, halves away from zero). Both sides' tests take them as rows of a data table.
class RoundingCases
{
public:
    /// Adds the columns "written" and "rounded" (doubles) and one row per case.
    static void addRows();
};
