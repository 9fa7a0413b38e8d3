#pragma once

#include <QString>
#include <QStringView>
#include <optional>

// The TimeIndex column of a bookmark row names a second of the recording as decimal text.

// The TimeIndex text of a second: at least three digits, zero-padded ("007", "1234").
QString TimeIndexText(int second);

// The second a TimeIndex text names: decimal digits only, surrounding blanks allowed. Any
// other text ("", "abc", "12abc", "-1", "+7", a number beyond int) names no second, so a
// damaged or foreign row is ignored rather than flagging a second nobody chose.
std::optional<int> TimeIndexSecond(QStringView text);
