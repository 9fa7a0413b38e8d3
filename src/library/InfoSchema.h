#pragma once

#include <QString>

// The information database "info" of a recording folder: a memo table and a bookmark table,
// every value stored as text, rows keyed by the RecId text.
inline const QString kInfoFileName = QStringLiteral("info");
inline const QString kInfoBackupName = QStringLiteral("info.bak");
inline const QString kMemoTable = QStringLiteral("tavlo_tbl_rec_memo");
inline const QString kBookmarkTable = QStringLiteral("tavlo_tbl_rec_bookmark");
