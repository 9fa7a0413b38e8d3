/*
 * Fills one folder with empty files, so only names and paths tell recordings apart. MakeLayoutCard
 * creates the folder first, then steps a UTC clock one minute per recording and has Touch create
 * both names NamesOf returns. NamesOf and FolderOf must test the same layout strings; an unknown
 * one gets the plain layout in both.
 */
#include "LayoutCards.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QStringList>

namespace layoutcards {
namespace {

void Touch(const QString& path) {
  QFile file(path);
  file.open(QIODevice::WriteOnly);
}

// The names of recording k's files: front and rear, or two chapters.
QStringList NamesOf(const QString& layout, int k, const QDateTime& t) {
  if (layout == QLatin1String("record")) {
    const QString base = t.toString("yyyyMMdd_HHmmss_") + (k % 5 == 0 ? u'E' : u'N');
    return {base + "F.mp4", base + "R.mp4"};
  }
  if (layout == QLatin1String("movie")) {
    const QString base = t.toString("yyyy_MMdd_HHmmss_");
    // The counter wraps after 500 recordings: k = 500 gives 000F and 001R again, and the time in
    // base keeps the names distinct.
    return {base + QString::asprintf("%03dF.MP4", (2 * k) % 1000),
            base + QString::asprintf("%03dR.MP4", (2 * k + 1) % 1000)};
  }
  if (layout == QLatin1String("teslacam")) {
    const QString base = t.toString("yyyy-MM-dd_HH-mm-ss-");
    return {base + "front.mp4", base + "back.mp4"};
  }
  if (layout == QLatin1String("gopro")) {
    // Without a time in the name, k from 10000 up would reuse earlier files.
    return {QString::asprintf("GX01%04d.MP4", k % 10000),
            QString::asprintf("GX02%04d.MP4", k % 10000)};
  }
  // A plain folder: one file a recording holding both cameras, dated by its name.
  return {t.toString("'VID_'yyyyMMdd_HHmmss'.mp4'"), t.toString("'VID_'yyyyMMdd_HHmmss'.mov'")};
}

// Each path ends in a slash because the file name is appended directly.
QString FolderOf(const QString& layout) {
  if (layout == QLatin1String("record")) return QStringLiteral("BlackVue/Record/");
  if (layout == QLatin1String("movie")) return QStringLiteral("DCIM/Movie/");
  if (layout == QLatin1String("teslacam")) return QStringLiteral("TeslaCam/RecentClips/");
  if (layout == QLatin1String("gopro")) return QStringLiteral("DCIM/100GOPRO/");
  return QStringLiteral("videos/");
}

}  // namespace

int MakeLayoutCard(const QString& root, const QString& layout) {
  const QString folder = root + u'/' + FolderOf(layout);
  QDir().mkpath(folder);
  const QDateTime start(QDate(2024, 3, 15), QTime(8, 0, 0), Qt::UTC);
  int files = 0;
  for (int k = 0; k < kRecordings; ++k) {
    for (const QString& name : NamesOf(layout, k, start.addSecs(60LL * k))) {
      Touch(folder + name);
      ++files;
    }
  }
  return files;
}

}  // namespace layoutcards
