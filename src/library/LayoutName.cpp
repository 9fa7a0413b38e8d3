#include "library/LayoutName.h"

#include <QDate>
#include <array>

namespace {

constexpr int kFirstYear = 1970;
constexpr int kLastYear = 2099;

// The decimal number of the n digits at pos, or -1 when any of them is no digit.
int Digits(QStringView text, qsizetype pos, int n) {
  if (pos < 0 || pos + n > text.size()) return -1;
  int value = 0;
  for (qsizetype i = pos; i < pos + n; ++i) {
    const char16_t c = text[i].unicode();
    if (c < u'0' || c > u'9') return -1;
    value = value * 10 + (c - u'0');
  }
  return value;
}

bool CharAt(QStringView text, qsizetype pos, char16_t c) {
  return pos < text.size() && text[pos].unicode() == c;
}

// A date and time written as digit groups at pos, with the given separators; the date field
// of the form "MMDD" counts as month and day together (sizes in characters).
struct DateForm {
  int length;
  std::array<int, 6> at;  // positions of year, month, day, hour, minute, second
  std::array<int, 6> digits;
  std::array<std::pair<int, char16_t>, 5> separators;  // position, character (0: none)
};

// YYYYMMDD_HHMMSS, YYYY_MMDD_HHMMSS, YYYY-MM-DD_HH-MM-SS.
constexpr std::array<DateForm, 3> kDateForms{{
    {15, {0, 4, 6, 9, 11, 13}, {4, 2, 2, 2, 2, 2}, {{{8, u'_'}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}}},
    {16,
     {0, 5, 7, 10, 12, 14},
     {4, 2, 2, 2, 2, 2},
     {{{4, u'_'}, {9, u'_'}, {0, 0}, {0, 0}, {0, 0}}}},
    {19,
     {0, 5, 8, 11, 14, 17},
     {4, 2, 2, 2, 2, 2},
     {{{4, u'-'}, {7, u'-'}, {10, u'_'}, {13, u'-'}, {16, u'-'}}}},
}};

std::optional<qint64> ReadDate(QStringView text, qsizetype pos, const DateForm& form) {
  if (pos + form.length > text.size()) return std::nullopt;
  for (const auto& [at, c] : form.separators) {
    if (c != 0 && !CharAt(text, pos + at, c)) return std::nullopt;
  }
  std::array<int, 6> v{};
  for (size_t i = 0; i < v.size(); ++i) {
    v[i] = Digits(text, pos + form.at[i], form.digits[i]);
    if (v[i] < 0) return std::nullopt;
  }
  return StartNumber(v[0], v[1], v[2], v[3], v[4], v[5]);
}

// The group number of a layout's value (a start, a video number) and a small part (0..63).
qint64 GroupNumber(CardLayout layout, qint64 value, int part) {
  constexpr int kLayouts = 8;
  constexpr int kParts = 64;
  return (value * kLayouts + static_cast<int>(layout)) * kParts + part;
}

QStringView BaseName(QStringView fileName) {
  const qsizetype dot = fileName.lastIndexOf(u'.');
  return dot < 0 ? fileName : fileName.left(dot);
}

// The names of the front, rear and interior cameras, shared by every row.
const QString& CameraName(int order) {
  static const QString kNames[] = {QStringLiteral("front"), QStringLiteral("rear"),
                                   QStringLiteral("interior")};
  return kNames[order];
}

// "NF", "ER", ...: a type letter, then F, R or I for the camera.
std::optional<LayoutName> ReadDatedRecord(QStringView base) {
  if (base.size() != 18 || !CharAt(base, 15, u'_')) return std::nullopt;
  const std::optional<qint64> start = ReadDate(base, 0, kDateForms[0]);
  if (!start) return std::nullopt;
  const char16_t type = base[16].unicode();
  const char16_t camera = base[17].unicode();
  if (type < u'A' || type > u'Z') return std::nullopt;
  const int order = camera == u'F' ? 0 : camera == u'R' ? 1 : camera == u'I' ? 2 : -1;
  if (order < 0) return std::nullopt;
  LayoutName name;
  name.layout = CardLayout::kDatedRecord;
  name.start = *start;
  name.camera = CameraName(order);
  name.cameraOrder = order;
  // N (driving) and P (parked, recording on motion) are the loop the camera overwrites:
  // normal. M (the driver's button) and every other letter (impact, overspeed, ...) are
  // files the camera keeps: event. The list's third type is not used: its filter is hidden
  // and off, so such rows would never be listed.
  name.type = type == u'N' || type == u'P' ? kRecTypeNormal : kRecTypeEvent;
  name.groupNumber = GroupNumber(CardLayout::kDatedRecord, *start, type - u'A');
  return name;
}

// "2024_0315_142530_001F": date, time, a file counter, and the camera letter (F or A front,
// R or B rear, none for a one-camera file).
std::optional<LayoutName> ReadOemMovie(QStringView base, const FolderHints& hints) {
  if ((base.size() != 20 && base.size() != 21) || !CharAt(base, 16, u'_') ||
      Digits(base, 17, 3) < 0) {
    return std::nullopt;
  }
  const std::optional<qint64> start = ReadDate(base, 0, kDateForms[1]);
  if (!start) return std::nullopt;
  LayoutName name;
  name.layout = CardLayout::kOemMovie;
  name.start = *start;
  if (base.size() == 21) {
    const char16_t c = base[20].unicode();
    if (c == u'F' || c == u'A') {
      name.camera = CameraName(0);
    } else if (c == u'R' || c == u'B') {
      name.camera = CameraName(1);
      name.cameraOrder = 1;
    } else {
      return std::nullopt;
    }
  }
  name.type = hints.locked ? kRecTypeEvent : kRecTypeNormal;
  // The counter differs between the cameras of one moment on some models: the moment alone
  // groups them.
  name.groupNumber = GroupNumber(CardLayout::kOemMovie, *start, 0);
  return name;
}

// TeslaCam's cameras in their order; "back" is called the rear camera here.
const QString& TeslaCameraName(int order) {
  static const QString kNames[] = {
      QStringLiteral("front"),         QStringLiteral("rear"),
      QStringLiteral("left_repeater"), QStringLiteral("right_repeater"),
      QStringLiteral("left_pillar"),   QStringLiteral("right_pillar")};
  return kNames[order];
}

// "2024-03-15_14-25-30-front".
std::optional<LayoutName> ReadTeslaCam(QStringView base, const FolderHints& hints) {
  if (base.size() < 21 || !CharAt(base, 19, u'-')) return std::nullopt;
  const std::optional<qint64> start = ReadDate(base, 0, kDateForms[2]);
  if (!start) return std::nullopt;
  const QStringView word = base.mid(20);
  for (QChar c : word) {
    if (!(c.unicode() >= u'a' && c.unicode() <= u'z') && c != u'_') return std::nullopt;
  }
  static constexpr std::array<const char16_t*, 6> kCameras{
      u"front", u"back", u"left_repeater", u"right_repeater", u"left_pillar", u"right_pillar"};
  LayoutName name;
  name.layout = CardLayout::kTeslaCam;
  name.start = *start;
  name.cameraOrder = static_cast<int>(kCameras.size());  // a camera of a newer car: last
  for (size_t i = 0; i < kCameras.size(); ++i) {
    if (word == QStringView(kCameras[i])) name.cameraOrder = static_cast<int>(i);
  }
  name.camera = name.cameraOrder < static_cast<int>(kCameras.size())
                    ? TeslaCameraName(name.cameraOrder)
                    : word.toString();
  name.type = hints.teslaEvent ? kRecTypeEvent : kRecTypeNormal;
  name.groupNumber = GroupNumber(CardLayout::kTeslaCam, *start, 0);
  return name;
}

// "GX010042" (chapter 01 of video 0042, HEVC), "GH020042" (chapter 2, AVC); the older
// "GOPR0042" (chapter 1) and "GP010042" (chapter 2).
std::optional<LayoutName> ReadActionCam(QStringView base) {
  if (base.size() != 8 || base[0] != u'G' || Digits(base, 4, 4) < 0) return std::nullopt;
  int chapter = -1;
  QChar series;
  if (base.startsWith(u"GOPR")) {
    chapter = 1;
    series = u'P';
  } else if (base[1] == u'P') {
    const int later = Digits(base, 2, 2);
    chapter = later < 0 ? -1 : later + 1;
    series = u'P';
  } else if (base[1] == u'H' || base[1] == u'X') {
    chapter = Digits(base, 2, 2);
    series = base[1];
  }
  if (chapter < 1) return std::nullopt;
  LayoutName name;
  name.layout = CardLayout::kActionCam;
  name.chapter = chapter;
  name.groupNumber =
      GroupNumber(CardLayout::kActionCam, series.unicode() * 10000LL + Digits(base, 4, 4), 0);
  return name;
}

}  // namespace

std::optional<qint64> StartNumber(int year, int month, int day, int hour, int minute, int second) {
  if (year < kFirstYear || year > kLastYear || !QDate::isValid(year, month, day) || hour > 23 ||
      minute > 59 || second > 59 || hour < 0 || minute < 0 || second < 0) {
    return std::nullopt;
  }
  return ((((static_cast<qint64>(year) * 100 + month) * 100 + day) * 100 + hour) * 100 + minute) *
             100 +
         second;
}

FolderHints HintsOfFolder(QStringView absoluteFolder) {
  FolderHints hints;
  QStringView folder = absoluteFolder;
  while (folder.endsWith(u'/')) folder.chop(1);
  const QStringView last = folder.mid(folder.lastIndexOf(u'/') + 1);
  hints.locked = last.compare(u"RO", Qt::CaseInsensitive) == 0 ||
                 last.compare(u"Event", Qt::CaseInsensitive) == 0;
  hints.teslaEvent = folder.contains(u"/SavedClips/") || folder.endsWith(u"/SavedClips") ||
                     folder.contains(u"/SentryClips/") || folder.endsWith(u"/SentryClips");
  return hints;
}

bool IsVideoFileName(QStringView fileName) {
  // The dot first: most names of a card end otherwise, and it costs no case folding.
  return fileName.size() > 4 && fileName[fileName.size() - 4] == u'.' &&
         (fileName.endsWith(u".mp4", Qt::CaseInsensitive) ||
          fileName.endsWith(u".mov", Qt::CaseInsensitive));
}

LayoutName ReadLayoutName(QStringView fileName, const FolderHints& hints) {
  const QStringView base = BaseName(fileName);
  if (auto name = ReadDatedRecord(base)) return *name;
  if (auto name = ReadOemMovie(base, hints)) return *name;
  if (auto name = ReadTeslaCam(base, hints)) return *name;
  if (auto name = ReadActionCam(base)) return *name;
  // Any other file is a recording of its own, dated by the first date and time in its name.
  LayoutName name;
  name.groupNumber = GroupNumber(CardLayout::kPlainFolder, 0, 0);
  name.groupName = fileName.toString();
  name.type = hints.locked ? kRecTypeEvent : kRecTypeNormal;
  for (qsizetype pos = 0; pos < base.size() && name.start == 0; ++pos) {
    for (const DateForm& form : kDateForms) {
      if (const std::optional<qint64> start = ReadDate(base, pos, form)) {
        name.start = *start;
        break;
      }
    }
  }
  return name;
}
