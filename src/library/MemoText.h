#pragma once

#include <QString>

// The memo of a recording as the memo dialog edits it. The database and the memo display
// hold line breaks as CR LF; the edit box holds them as LF.

// The memo's limit in bytes of the user-interface language's code page (the database column
// is VARCHAR(300)).
inline constexpr int kMemoLimitBytes = 300;

// Size of the memo in bytes of the code page: a double-byte character counts 2, a line
// break (CR LF) 2, a character the code page cannot hold 1 (it would be stored as '?').
int MemoByteCount(const QString& memo, const char* codePage);

// The edit box's text as a memo (LF becomes CR LF) and back.
QString MemoFromEditText(const QString& editText);
QString MemoToEditText(const QString& memo);
