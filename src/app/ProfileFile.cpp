/*
 * Holds an INI file as its raw lines and edits single lines in place, which is why comments, blank
 * lines and order survive a change. FindSection, SectionEnd and FindKey turn names into line
 * indexes for Value and SetValue; an index holds only until a line is inserted. Load must come
 * before a change to an existing file, because Save writes nothing but the lines in memory.
 */
#include "app/ProfileFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

bool IsSectionLine(const QString& line) { return line.trimmed().startsWith(u'['); }

// "[ SYSTEM ]" has its bracket at 9, so 8 characters are taken and trimmed to "SYSTEM". Without a
// closing bracket the length is -1, which takes the rest of the line.
QString SectionName(const QString& line) {
  const QString trimmed = line.trimmed();
  const qsizetype close = trimmed.indexOf(u']');
  return trimmed.mid(1, close < 0 ? -1 : close - 1).trimmed();
}

}  // namespace

ProfileFile::ProfileFile(const QString& path) : path_(path) {}

void ProfileFile::Load() {
  lines_.clear();
  QFile file(path_);
  if (!file.open(QIODevice::ReadOnly)) return;
  QString text = QString::fromUtf8(file.readAll());
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  lines_ = text.split(u'\n');
  // Text ending in a line end splits into one extra empty entry. Save ends each line with '\n', so
  // keeping it would add a blank line on each round.
  if (!lines_.isEmpty() && lines_.last().isEmpty()) lines_.removeLast();
}

bool ProfileFile::Save() const {
  QDir().mkpath(QFileInfo(path_).absolutePath());
  QSaveFile file(path_);
  if (!file.open(QIODevice::WriteOnly)) return false;
  QByteArray bytes;
  for (const QString& line : lines_) bytes += line.toUtf8() + '\n';
  // A failed write is remembered by QSaveFile and makes commit() return false; the old file then
  // stays as it was.
  file.write(bytes);
  return file.commit();
}

// Of several sections with the same name, the first one counts.
qsizetype ProfileFile::FindSection(const QString& section) const {
  for (qsizetype i = 0; i < lines_.size(); ++i) {
    if (IsSectionLine(lines_[i]) &&
        SectionName(lines_[i]).compare(section, Qt::CaseInsensitive) == 0) {
      return i;
    }
  }
  return -1;
}

// One past the section's last line: the next section line, or the end of the file.
qsizetype ProfileFile::SectionEnd(qsizetype sectionLine) const {
  qsizetype end = sectionLine + 1;
  while (end < lines_.size() && !IsSectionLine(lines_[end])) ++end;
  return end;
}

qsizetype ProfileFile::FindKey(qsizetype sectionLine, const QString& key) const {
  const qsizetype end = SectionEnd(sectionLine);
  for (qsizetype i = sectionLine + 1; i < end; ++i) {
    const qsizetype eq = lines_[i].indexOf(u'=');
    // The first match wins. A line such as ";KEY=1" has the name ";KEY" and so does not match
    // "KEY".
    if (eq >= 0 && lines_[i].left(eq).trimmed().compare(key, Qt::CaseInsensitive) == 0) {
      return i;
    }
  }
  return -1;
}

QString ProfileFile::Value(const QString& section, const QString& key) const {
  const qsizetype sectionLine = FindSection(section);
  if (sectionLine < 0) return QString();
  const qsizetype line = FindKey(sectionLine, key);
  if (line < 0) return QString();
  // Cut at the first '=', so "DIR=/a=b" gives "/a=b".
  QString value = lines_[line].mid(lines_[line].indexOf(u'=') + 1).trimmed();
  if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') &&
      value.back() == value.front()) {
    value = value.mid(1, value.size() - 2);
  }
  // A key that is present but empty must not look absent, so null is turned into an empty string.
  return value.isNull() ? QStringLiteral("") : value;
}

bool ProfileFile::SetValue(const QString& section, const QString& key, const QString& value) {
  if (value.contains(u'\n') || value.contains(u'\r')) return false;
  const QString line = key + u'=' + value;
  qsizetype sectionLine = FindSection(section);
  if (sectionLine < 0) {
    lines_.append(u'[' + section + u']');
    lines_.append(line);
    return true;
  }
  const qsizetype keyLine = FindKey(sectionLine, key);
  if (keyLine >= 0) {
    // The whole line is replaced, including the old spelling of the key and blanks around '='.
    lines_[keyLine] = line;
  } else {
    // After the section's last non-blank line, so a blank line between sections stays.
    qsizetype insertAt = SectionEnd(sectionLine);
    while (insertAt > sectionLine + 1 && lines_[insertAt - 1].trimmed().isEmpty()) --insertAt;
    // With "[A]", "X=1", a blank line and "[B]", SectionEnd gives 3 and the loop steps back to 2,
    // so the new key lands under "X=1".
    lines_.insert(insertAt, line);
  }
  return true;
}

QString ReadProfileString(const QString& path, const QString& section, const QString& key) {
  ProfileFile file(path);
  file.Load();
  return file.Value(section, key);
}

bool WriteProfileString(const QString& path, const QString& section, const QString& key,
                        const QString& value) {
  ProfileFile file(path);
  file.Load();
  // A refused value stops before Save, so the file is not touched.
  return file.SetValue(section, key, value) && file.Save();
}
