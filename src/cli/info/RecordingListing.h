#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariant>
#include <vector>

#include "library/RecEntry.h"

// The recording table of a card as rows of named columns, the way the viewer lists it
// (ascending, all types). Window-free; command-line programs print it as text or JSON and
// may append further columns to each row before printing.
struct ListingRow {
  struct Field {
    QString name;
    QVariant value;
  };

  RecEntry entry;
  QString filePath;
  QList<Field> fields;  // printed in this order

  void Add(const QString& name, const QVariant& value) { fields.append({name, value}); }
  QVariant Value(const QString& name) const;
};

struct RecordingListing {
  QString folder;  // the recording folder, ending with "/"
  std::vector<ListingRow> rows;
};

// Why a folder cannot be listed; empty when it can.
QString CheckListableFolder(const QString& folder);

// Lists the recordings of folder. With scan, the viewer's full scan runs first (marking,
// sweeping and clean-up of the information databases); without it nothing is written.
// Columns: "display" (the list text, in the installed language), "type", "recId" (the RecId text),
// "path".
RecordingListing ListRecordings(const QString& folder, bool scan);

// One line per row, the values separated by tabs.
QString FormatListingText(const RecordingListing& listing);
// {"folder": ..., "count": n, "recordings": [{column: value, ...}, ...]}
QByteArray FormatListingJson(const RecordingListing& listing);
