/*
 * Unpacks files embedded in the program into a temporary folder and removes them again. Tables
 * pair resource ids with file names; the extract calls and the delete calls walk the same tables,
 * so what is written and what is removed stay in step. Each write passes through
 * ExtractResourceFile, which takes its bytes from ResourceBytes and its location from Path.
 * Everything depends on one QTemporaryDir: while that is not valid, extracting writes no file and
 * deleting returns early.
 */
#include "app/WorkFolder.h"

#include <QDir>
#include <QFile>

#include "app/Language.h"

namespace {

struct EmbeddedFile {
  int id;
  const char* name;
};

constexpr int kMapPageTwoServices = 200;
constexpr int kMapPageOneService = 218;
constexpr const char* kMapPageName = "_map.html";

// In the order they are written.
constexpr EmbeddedFile kMapImages[] = {
    {209, "_small_map.png"},  {202, "_large_map.png"},   {203, "_map_daum.png"},
    {204, "_map_google.png"}, {205, "_mode_normal.png"}, {206, "_mode_satellite.png"},
    {208, "_scroll_on.png"},  {207, "_scroll_off.png"},  {210, "_zoom_in.png"},
    {211, "_zoom_out.png"},
};

constexpr EmbeddedFile kReportImages[] = {
    {212, "_blank.gif"},   {213, "_dot.gif"},     {214, "_footer.gif"},
    {215, "_info_bg.gif"}, {216, "_memo_bg.gif"}, {217, "_top_bg.gif"},
};

// No method of this class writes these; they are listed so that DeleteReportFiles can remove them.
constexpr const char* kReportWorkFiles[] = {"_screen_front.bmp", "_screen_rear.bmp", "_map.bmp",
                                            "_capture.html", "_report.html"};

// QTemporaryDir replaces the six X characters with random ones, so folders of several processes do
// not collide.
QString TemplateIn(const QString& folder) { return folder + QStringLiteral("/roadlog-XXXXXX"); }

}  // namespace

WorkFolder::WorkFolder() : dir_(TemplateIn(QDir::tempPath())) {}

WorkFolder::WorkFolder(const QString& parentFolder) : dir_(TemplateIn(parentFolder)) {}

QString WorkFolder::Path() const { return dir_.isValid() ? dir_.path() + u'/' : QString(); }

std::optional<QByteArray> WorkFolder::ResourceBytes(int resourceId) {
  // The first resource that opens wins: id 209 is tried as ":/files/209", then as
  // ":/bitmaps/209.png".
  for (const QString& resource : {QStringLiteral(":/files/%1").arg(resourceId),
                                  QStringLiteral(":/bitmaps/%1.png").arg(resourceId)}) {
    QFile file(resource);
    if (file.open(QIODevice::ReadOnly)) return file.readAll();
  }
  return std::nullopt;
}

int WorkFolder::MapPageId(int languageIndex) {
  return languageIndex == kLanguageKorean ? kMapPageTwoServices : kMapPageOneService;
}

bool WorkFolder::ExtractResourceFile(const QString& name, int resourceId) {
  if (!dir_.isValid()) return false;
  QFile target(FilePath(name));
  if (!target.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  // A missing resource becomes zero bytes; writing them returns 0, which equals the size, so the
  // call still succeeds.
  const QByteArray bytes = ResourceBytes(resourceId).value_or(QByteArray());
  // QFile buffers, so an error such as a full disk may appear only at the flush.
  return target.write(bytes) == bytes.size() && target.flush();
}

int WorkFolder::ExtractMapFiles(int languageIndex) {
  // The folder is recreated when something removed it since the start.
  if (dir_.isValid()) QDir().mkpath(dir_.path());
  // Each bool adds 0 or 1; a complete run returns 11, the page and ten images.
  int written = ExtractResourceFile(QString::fromLatin1(kMapPageName), MapPageId(languageIndex));
  for (const EmbeddedFile& file : kMapImages) {
    written += ExtractResourceFile(QString::fromLatin1(file.name), file.id);
  }
  return written;
}

int WorkFolder::ExtractReportFiles() {
  if (dir_.isValid()) QDir().mkpath(dir_.path());
  int written = 0;
  for (const EmbeddedFile& file : kReportImages) {
    written += ExtractResourceFile(QString::fromLatin1(file.name), file.id);
  }
  return written;
}

void WorkFolder::DeleteMapFiles() {
  // Path is empty for an invalid folder, so the bare names would delete files in the current
  // directory.
  if (!dir_.isValid()) return;
  QFile::remove(FilePath(QString::fromLatin1(kMapPageName)));
  for (const EmbeddedFile& file : kMapImages)
    QFile::remove(FilePath(QString::fromLatin1(file.name)));
}

void WorkFolder::DeleteReportFiles() {
  if (!dir_.isValid()) return;
  for (const EmbeddedFile& file : kReportImages) {
    QFile::remove(FilePath(QString::fromLatin1(file.name)));
  }
  for (const char* name : kReportWorkFiles) QFile::remove(FilePath(QString::fromLatin1(name)));
}
