#pragma once

/// Money rounding to two decimals, as the number formatter rounds when it writes the value
/// with "#,###,##.00" and the text is read back: the value rounds as the decimal it was
/// written as, exact halves away from zero (0.125 gives 0.13, -0.125 gives -0.13, 1234.565
/// gives 1234.57), whatever the user's locale.
double IkiHaneYuvarla(double value);
