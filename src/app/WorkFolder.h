#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <optional>

// The program's private folder for work files (map page, report page and their pictures):
// a fresh temporary folder per process, readable only by the user, removed with the object.
// The embedded files are Qt resources: page files at ":/files/<id>", pictures drawn by the
// skin generator at ":/bitmaps/<id>.png". User-interface thread only.
class WorkFolder {
 public:
  WorkFolder();
  // A work folder inside parentFolder (tests).
  explicit WorkFolder(const QString& parentFolder);

  bool IsValid() const { return dir_.isValid(); }
  // The folder, ending with "/"; empty when it could not be created.
  QString Path() const;
  QString FilePath(const QString& name) const { return Path() + name; }

  // Writes the embedded file id as name inside the folder, replacing any existing file. A
  // missing resource writes an empty file. Returns false when the file cannot be written.
  bool ExtractResourceFile(const QString& name, int resourceId);
  // Writes the map page of the language and the ten map button images; returns how many
  // files were written.
  int ExtractMapFiles(int languageIndex);
  // Writes the six report page images; returns how many files were written.
  int ExtractReportFiles();
  void DeleteMapFiles();
  // Deletes the report images and the report work files.
  void DeleteReportFiles();

  // The bytes of an embedded file, or nullopt when the program carries none under that id.
  static std::optional<QByteArray> ResourceBytes(int resourceId);
  // The map page resource of a language: the two-service page for Korean, else the other.
  static int MapPageId(int languageIndex);

 private:
  QTemporaryDir dir_;
};
