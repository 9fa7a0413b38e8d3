#pragma once

#include <QStringView>

// Reads a decimal integer the way the C library's atoi does: leading blanks, an optional
// sign, then digits up to the first non-digit. Text without a leading number gives 0.
// Values beyond the int range saturate at its limits.
int DecimalTextToInt(QStringView text);
