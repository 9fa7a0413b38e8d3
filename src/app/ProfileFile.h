#pragma once

#include <QString>
#include <QStringList>

// A settings file in INI form ("[SECTION]" lines and "KEY=value" lines), read and changed
// the way the desktop's profile functions do: section and key names match without regard
// to case, a value is trimmed of blanks and of one pair of surrounding quotes, a changed
// key keeps its place, a new key goes to the end of its section, and everything else in
// the file is kept. Text is UTF-8.
class ProfileFile {
 public:
  explicit ProfileFile(const QString& path);

  // Reads the file; a missing or unreadable file reads as empty.
  void Load();
  // Writes the file through a temporary file renamed over it. False when it cannot.
  bool Save() const;

  // The value, or a null QString when the key is absent.
  QString Value(const QString& section, const QString& key) const;
  // False (and nothing changed) for a value with a line break, which would otherwise
  // become further lines of the file.
  bool SetValue(const QString& section, const QString& key, const QString& value);

 private:
  qsizetype FindSection(const QString& section) const;
  qsizetype SectionEnd(qsizetype sectionLine) const;
  qsizetype FindKey(qsizetype sectionLine, const QString& key) const;

  QString path_;
  QStringList lines_;
};

// One value read or written through a ProfileFile.
QString ReadProfileString(const QString& path, const QString& section, const QString& key);
bool WriteProfileString(const QString& path, const QString& section, const QString& key,
                        const QString& value);
