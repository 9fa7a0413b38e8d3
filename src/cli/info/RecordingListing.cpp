/*
 * Turns the result of a folder scan into rows of named columns and prints them as tab-separated
 * text or JSON. ListRecordings gives each row its four basic columns, and other code may add more
 * before printing. Both formatters go through whatever fields a row holds, so a new column needs
 * no change in them.
 */
#include "cli/info/RecordingListing.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "library/RecordFolderScanner.h"
#include "library/RecordName.h"
#include "library/RecordingFiles.h"

// Searches from the front and returns the first match, or an invalid QVariant for an unknown name.
// Add does not check for duplicates: with two fields of one name this finds the first, while the
// JSON keeps the last.
QVariant ListingRow::Value(const QString& name) const {
  for (const Field& field : fields) {
    if (field.name == name) return field.value;
  }
  return {};
}

QString CheckListableFolder(const QString& folder) {
  const QFileInfo info(folder);
  if (!info.exists()) return QStringLiteral("%1: no such folder").arg(folder);
  if (!info.isDir()) return QStringLiteral("%1: not a folder").arg(folder);
  // On Unix a folder needs the execute permission too: reading alone gives the names but not
  // access to the files behind them.
  if (!info.isReadable() || !info.isExecutable()) {
    return QStringLiteral("%1: permission denied").arg(folder);
  }
  return QString();
}

RecordingListing ListRecordings(const QString& folder, bool scan) {
  RecordingListing listing;
  // File paths are later appended to the folder without a separator, so "/card" must become
  // "/card/".
  listing.folder = folder.endsWith(u'/') ? folder : folder + u'/';
  RecordFolderScanner::Options options;
  options.maintain = scan;
  RecordFolderScanner scanner(options);
  for (RecEntry& entry : scanner.ScanRecordFolder(listing.folder)) {
    ListingRow row;
    row.files = FilesOf(listing.folder, entry);
    row.filePath = row.files.MainPath();
    row.Add(QStringLiteral("display"), ShownDisplayText(entry));
    row.Add(QStringLiteral("type"), static_cast<int>(entry.type));
    row.Add(QStringLiteral("recId"), RecIdText(entry.recId));
    row.Add(QStringLiteral("path"), row.filePath);
    // Moved only after the columns are made, because they read the entry.
    row.entry = std::move(entry);
    listing.rows.push_back(std::move(row));
  }
  return listing;
}

QString FormatListingText(const RecordingListing& listing) {
  QString text;
  for (const ListingRow& row : listing.rows) {
    QStringList values;
    for (const ListingRow::Field& field : row.fields) values.append(field.value.toString());
    text += values.join(u'\t') + u'\n';
  }
  return text;
}

QByteArray FormatListingJson(const RecordingListing& listing) {
  QJsonArray recordings;
  for (const ListingRow& row : listing.rows) {
    QJsonObject object;
    for (const ListingRow::Field& field : row.fields) {
      // Keeps the type of the value, so numbers and booleans are not quoted. QJsonObject sorts its
      // keys, so the column order shows only in the text output.
      object.insert(field.name, QJsonValue::fromVariant(field.value));
    }
    // Another camera's recording: its files, one a camera (front first) or chapter.
    if (!row.entry.files.empty()) {
      QJsonArray files;
      for (const RecFile& file : row.entry.files) {
        files.append(QJsonObject{{QStringLiteral("path"), listing.folder + file.path},
                                 {QStringLiteral("camera"), file.camera},
                                 {QStringLiteral("chapter"), file.chapter}});
      }
      object.insert(QStringLiteral("files"), files);
    }
    recordings.append(object);
  }
  QJsonObject root;
  root.insert(QStringLiteral("folder"), listing.folder);
  root.insert(QStringLiteral("count"), static_cast<int>(listing.rows.size()));
  root.insert(QStringLiteral("recordings"), recordings);
  return QJsonDocument(root).toJson(QJsonDocument::Indented);
}
