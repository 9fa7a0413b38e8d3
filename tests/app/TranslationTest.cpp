// The translation files: complete and up to date with the sources, built into the programs,
// installed for a language, and English wherever a translation lacks a text.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <map>

#include "app/Language.h"
#include "app/Translation.h"

namespace {

// One message of a .ts file: its context, source text and disambiguating comment, with its
// translation and the translation's type ("unfinished", "vanished", "obsolete" or empty).
struct TsMessage {
  QString translation;
  QString type;
};
using TsKey = std::tuple<QString, QString, QString>;
using TsMessages = std::map<TsKey, TsMessage>;

TsMessages ReadTs(const QString& path) {
  TsMessages messages;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return messages;
  QXmlStreamReader xml(&file);
  QString context, source, comment;
  TsMessage message;
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isStartElement()) {
      const auto name = xml.name();
      if (name == QLatin1String("name")) {
        context = xml.readElementText();
      } else if (name == QLatin1String("message")) {
        source.clear();
        comment.clear();
        message = {};
      } else if (name == QLatin1String("source")) {
        source = xml.readElementText();
      } else if (name == QLatin1String("comment")) {
        comment = xml.readElementText();
      } else if (name == QLatin1String("translation")) {
        message.type = xml.attributes().value(QLatin1String("type")).toString();
        message.translation = xml.readElementText();
      }
    } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
      messages[{context, source, comment}] = message;
    }
  }
  EXPECT_FALSE(xml.hasError()) << qPrintable(path) << ": " << qPrintable(xml.errorString());
  return messages;
}

QString Describe(const TsKey& key) {
  return QStringLiteral("%1: \"%2\"%3")
      .arg(std::get<0>(key), std::get<1>(key),
           std::get<2>(key).isEmpty() ? QString() : QStringLiteral(" (%1)").arg(std::get<2>(key)));
}

QStringList TsFiles() {
  return QString::fromUtf8(ROADLOG_TS_FILES).split(u'|', Qt::SkipEmptyParts);
}

// Every message of every translation file is translated: nothing unfinished, nothing left
// behind by a text that is gone from the code, no empty translation.
TEST(TranslationFiles, EveryTextIsTranslated) {
  ASSERT_EQ(TsFiles().size(), 3);
  for (const QString& path : TsFiles()) {
    const TsMessages messages = ReadTs(path);
    EXPECT_GT(messages.size(), 100u) << qPrintable(path);
    for (const auto& [key, message] : messages) {
      EXPECT_TRUE(message.type.isEmpty())
          << qPrintable(QFileInfo(path).fileName()) << " " << qPrintable(Describe(key)) << " is "
          << qPrintable(message.type);
      EXPECT_FALSE(message.translation.isEmpty())
          << qPrintable(QFileInfo(path).fileName()) << " " << qPrintable(Describe(key));
    }
  }
}

// lupdate over the sources changes nothing: every text of the code is in each file and each
// file holds no text the code no longer has. A failure names the texts; the build's
// update_translations target brings the files up to date.
TEST(TranslationFiles, MatchTheSources) {
  QTemporaryDir scratch;
  ASSERT_TRUE(scratch.isValid());
  for (const QString& path : TsFiles()) {
    const QString copy = scratch.filePath(QFileInfo(path).fileName());
    ASSERT_TRUE(QFile::copy(path, copy));
    QProcess lupdate;
    QStringList arguments = QString::fromUtf8(ROADLOG_LUPDATE_OPTIONS).split(u' ');
    arguments << QStringLiteral("-extensions") << QStringLiteral("cpp,h")
              << QStringLiteral(ROADLOG_SOURCE_DIR "/src")
              << QStringLiteral(ROADLOG_SOURCE_DIR "/tools") << QStringLiteral("-ts") << copy;
    lupdate.start(QStringLiteral(ROADLOG_LUPDATE), arguments);
    ASSERT_TRUE(lupdate.waitForFinished(60000));
    ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();

    const TsMessages committed = ReadTs(path);
    const TsMessages updated = ReadTs(copy);
    for (const auto& [key, message] : updated) {
      EXPECT_TRUE(committed.count(key))
          << qPrintable(QFileInfo(path).fileName()) << " lacks " << qPrintable(Describe(key));
    }
    for (const auto& [key, message] : committed) {
      EXPECT_TRUE(updated.count(key)) << qPrintable(QFileInfo(path).fileName()) << " still has "
                                      << qPrintable(Describe(key)) << ", gone from the code";
    }
  }
}

// The translations are built into the program; installing one turns the texts into that
// language, and removing it turns them back into English. English needs no file.
TEST(InstalledTranslation, GivesTheTextsOfItsLanguage) {
  const auto text = [] { return QCoreApplication::translate("MainWindow", "Quit Roadlog ?"); };
  const struct {
    int language;
    const char16_t* expected;
  } cases[] = {
      {kLanguageKorean, u"Roadlog를 종료하시겠습니까?"},
      {kLanguageEnglish, u"Quit Roadlog ?"},
      {kLanguageJapanese, u"Roadlogを終了しますか？"},
      {kLanguageChinese, u"退出 Roadlog 吗？"},
  };
  for (const auto& c : cases) {
    {
      const InstalledTranslation translation(c.language);
      EXPECT_EQ(translation.IsInstalled(), c.language != kLanguageEnglish) << c.language;
      EXPECT_EQ(text(), QString::fromUtf16(c.expected)) << c.language;
    }
    EXPECT_EQ(text(), QStringLiteral("Quit Roadlog ?")) << c.language;
  }
}

// A text whose translation is unfinished, empty or absent shows in English; the others in the
// translation's language. The file is compiled with the options of the program's files.
TEST(InstalledTranslation, MissingTranslationsFallBackToEnglish) {
  const InstalledTranslation translation(QStringLiteral(ROADLOG_FALLBACK_QM));
  ASSERT_TRUE(translation.IsInstalled());
  const auto text = [](const char* source) {
    return QCoreApplication::translate("FallbackTest", source);
  };
  EXPECT_EQ(text("Finished"), QStringLiteral("完了"));
  EXPECT_EQ(text("Unfinished"), QStringLiteral("Unfinished"));
  EXPECT_EQ(text("Empty"), QStringLiteral("Empty"));
  EXPECT_EQ(text("Absent"), QStringLiteral("Absent"));
}

// Every program takes --lang, and its --help says so.
TEST(ProgramLanguage, EveryProgramOffersLang) {
  for (const QString& program : QString::fromUtf8(ROADLOG_PROGRAMS).split(u'|')) {
    QProcess process;
    process.start(program, {QStringLiteral("--help")});
    ASSERT_TRUE(process.waitForFinished(30000)) << qPrintable(program);
    const QString help = QString::fromLocal8Bit(process.readAllStandardOutput() +
                                                process.readAllStandardError());
    EXPECT_TRUE(help.contains(QStringLiteral("--lang"))) << qPrintable(program) << "\n"
                                                         << qPrintable(help);
  }
}

// A translation file that is not there installs nothing and leaves the texts English.
TEST(InstalledTranslation, MissingFileLeavesEnglish) {
  const InstalledTranslation translation(QStringLiteral(":/i18n/roadlog_xx.qm"));
  EXPECT_FALSE(translation.IsInstalled());
  EXPECT_EQ(QCoreApplication::translate("MainWindow", "Quit Roadlog ?"),
            QStringLiteral("Quit Roadlog ?"));
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
