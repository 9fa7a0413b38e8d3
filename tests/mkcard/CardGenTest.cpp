// The sample-card generator: names and folders, determinism, record contents and the frame
// index read back from decoded pictures.

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "cardgen/CardGen.h"
#include "playback/FFmpegPtr.h"

namespace {

using cardgen::RecordingOptions;

// A file that can't be opened gives an empty array, and two such results would compare equal, so
// the seed test first asserts that each recording was written.
QByteArray Sha(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// Every frame of one video stream, decoded and converted to RGB.
std::vector<QImage> DecodeFrames(const QString& path, int videoOrdinal) {
  // Failures to open or to find the stream return this still empty, so callers check the frame
  // count before they index into it.
  std::vector<QImage> frames;
  AVFormatContext* ic = nullptr;
  if (avformat_open_input(&ic, QFile::encodeName(path).constData(), nullptr, nullptr) < 0) {
    return frames;
  }
  // The guard owns the opened input from here on, which is why the early returns below have no
  // close call.
  FormatContextPtr icGuard(ic);
  int stream = -1;
  // n advances on video streams only, because the type test short-circuits before n++. With
  // streams video, data, video, ordinal 1 picks index 2. After a match n has moved past the
  // ordinal, so no later stream can replace it.
  for (unsigned i = 0, n = 0; i < ic->nb_streams; ++i) {
    if (ic->streams[i]->codecpar->codec_type == AVMEDIA_TYPE_VIDEO &&
        n++ == unsigned(videoOrdinal)) {
      stream = static_cast<int>(i);
    }
  }
  // An ordinal beyond the last video stream ends here with no frames. The layout test relies on
  // this to show that a file holds one camera.
  if (stream < 0) return frames;
  const AVCodecParameters* par = ic->streams[stream]->codecpar;
  AVCodecContext* dec = avcodec_alloc_context3(avcodec_find_decoder(par->codec_id));
  CodecContextPtr decGuard(dec);
  // The copy has to come before avcodec_open2: it carries the picture size and the codec setup
  // data that MP4 stores outside the packets.
  avcodec_parameters_to_context(dec, par);
  if (avcodec_open2(dec, nullptr, nullptr) < 0) return frames;
  AVPacket* pkt = av_packet_alloc();
  AVFrame* frame = av_frame_alloc();
  // One packet may yield no frame or several, so this drains the decoder until it asks for more
  // input or reports its end.
  auto receive = [&] {
    while (avcodec_receive_frame(dec, frame) == 0) {
      // A new image for each frame: QImage copies share their pixels, so each stored picture needs
      // a buffer of its own.
      QImage image(frame->width, frame->height, QImage::Format_RGB32);
      // Source and target sizes are equal, so only the pixel format changes. Format_RGB32 is a
      // 32-bit word whose bytes lie as B, G, R, A on a little-endian machine, which is what
      // AV_PIX_FMT_BGRA writes.
      SwsContext* sws = sws_getContext(
          frame->width, frame->height, static_cast<AVPixelFormat>(frame->format), frame->width,
          frame->height, AV_PIX_FMT_BGRA, SWS_BILINEAR, nullptr, nullptr, nullptr);
      uint8_t* dst[1] = {image.bits()};
      int dstStride[1] = {static_cast<int>(image.bytesPerLine())};
      sws_scale(sws, frame->data, frame->linesize, 0, frame->height, dst, dstStride);
      sws_freeContext(sws);
      frames.push_back(image);
    }
  };
  while (av_read_frame(ic, pkt) >= 0) {
    if (pkt->stream_index == stream) {
      avcodec_send_packet(dec, pkt);
      receive();
    }
    // Runs for packets of other streams too, since each successful read hands over a reference
    // that must be released before the packet is reused.
    av_packet_unref(pkt);
  }
  // A null packet puts the decoder into draining, and the second receive() collects the frames it
  // still held back for reordering or delay. Without this the last pictures could be missing and
  // the exact counts in the tests would fail.
  avcodec_send_packet(dec, nullptr);
  receive();
  av_frame_free(&frame);
  av_packet_free(&pkt);
  return frames;
}

// Applies c * gain + offset to each colour channel, cutting off the fraction before the offset is
// added. With gain 0.6 and offset -10, 128 becomes 76.8, then 76, then 66.
QImage Brightened(const QImage& in, double gain, int offset) {
  // The cast to QRgb below needs 32-bit pixels, whatever format came in.
  QImage out = in.convertToFormat(QImage::Format_RGB32);
  for (int y = 0; y < out.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < out.width(); ++x) {
      // The clamp matters because qRgb keeps only the low eight bits: 220 + 60 = 280 would wrap to
      // 24 instead of staying at 255.
      auto f = [&](int c) { return std::clamp(static_cast<int>(c * gain) + offset, 0, 255); };
      line[x] = qRgb(f(qRed(line[x])), f(qGreen(line[x])), f(qBlue(line[x])));
    }
  }
  return out;
}

// GoogleTest builds a new fixture for each test, so every test starts with an empty folder that is
// removed when it ends.
class CardGenTest : public ::testing::Test {
 protected:
  QTemporaryDir dir_;
};

TEST_F(CardGenTest, FileNamesFollowTheRecordingGrammar) {
  const QDateTime t(QDate(2024, 3, 15), QTime(14, 25, 30), Qt::UTC);
  EXPECT_EQ(cardgen::RecordingFileName(t, false, 2), "240315_142530_I2.mp4");
  EXPECT_EQ(cardgen::RecordingFileName(t, true, 1), "240315_142530_E1.mp4");
  // Six date digits, six time digits, two underscores, a letter with its camera digit and the four
  // characters of the extension make 20.
  EXPECT_EQ(cardgen::RecordingFileName(t, true, 1).size(), 20);
}

// Neither the start time nor the event spacing is set here, so the expected names also pin the
// defaults: a start at 14:25:30 and an event as the third recording. One-second recordings put the
// names one second apart.
TEST_F(CardGenTest, CardHasNormalAndEventRecordingsInCameraFolders) {
  cardgen::CardOptions card;
  card.count = 3;
  card.recording.durationSec = 1;
  QString error;
  const QStringList files = cardgen::WriteCard(dir_.path(), card, &error);
  ASSERT_EQ(files.size(), 3) << error.toStdString();
  EXPECT_TRUE(files[0].endsWith("RECORD/NORMAL/240315_142530_I1.mp4")) << files[0].toStdString();
  EXPECT_TRUE(files[1].endsWith("RECORD/NORMAL/240315_142531_I1.mp4"));
  EXPECT_TRUE(files[2].endsWith("RECORD/EVENT/240315_142532_E1.mp4"));
  for (const QString& f : files) EXPECT_TRUE(QFile::exists(f));
}

TEST_F(CardGenTest, SameSeedGivesIdenticalBytesAnotherSeedDoesNot) {
  RecordingOptions o;
  o.video = {{160, 96, 10}, {96, 64, 10}};
  o.event = true;
  const QString a = dir_.filePath("a.mp4");
  const QString b = dir_.filePath("b.mp4");
  const QString c = dir_.filePath("c.mp4");
  ASSERT_TRUE(cardgen::WriteRecording(a, o));
  ASSERT_TRUE(cardgen::WriteRecording(b, o));
  // Only the seed differs from the first two recordings, so a changed hash can come from nothing
  // else.
  o.seed = 2;
  ASSERT_TRUE(cardgen::WriteRecording(c, o));
  EXPECT_EQ(Sha(a), Sha(b));
  EXPECT_NE(Sha(a), Sha(c));
}

TEST_F(CardGenTest, RecordsCarryBelievableDrivingData) {
  RecordingOptions o;
  o.durationSec = 60;
  o.event = true;
  o.south = true;
  o.west = true;
  o.timeForm = cardgen::TimeForm::kThousandths;
  const auto records = cardgen::MakeRecords(o);
  int m = 0, valid = 0, noFix = 0, stopped = 0, peak = 0, quietMax = 0;
  for (const auto& r : records) {
    if (r.bytes[0] == 'M') {
      ++m;
      ASSERT_EQ(r.bytes.size(), 8u);
      // The casts keep bytes above 127 positive where char is signed; otherwise a strong reading
      // would lower the sum.
      const int sum = uint8_t(r.bytes[4]) + uint8_t(r.bytes[5]) + uint8_t(r.bytes[6]);
      // The event is expected at the middle of the 60 seconds, and its peak within the half second
      // from there. Readings outside that window must stay low.
      const bool aroundEvent = r.timeMs >= 30000 && r.timeMs < 30500;
      if (aroundEvent)
        peak = std::max(peak, sum);
      else
        quietMax = std::max(quietMax, sum);
    } else {
      // rfind with start 0 can match only at the very beginning, so this is a prefix test.
      ASSERT_EQ(r.bytes.rfind("G$GPRMC,", 0), 0u);
      // G + "$GPRMC," + hhmmss.sss + ',' puts the status at position 19.
      if (r.bytes[19] == 'A') {
        ++valid;
        EXPECT_NE(r.bytes.find(",S,"), std::string::npos) << r.bytes;
        EXPECT_NE(r.bytes.find(",W,"), std::string::npos) << r.bytes;
        // The field after the hemisphere letter is the speed, so a W followed by 0.0 is a valid
        // fix of a standing car.
        if (r.bytes.find(",W,0.0,") != std::string::npos) ++stopped;
      } else {
        EXPECT_EQ(r.bytes[19], 'V');
        ++noFix;
      }
    }
  }
  // 60 seconds give ten M records and one G record a second, and a second without a fix still has
  // its G record.
  EXPECT_EQ(m, 600);
  EXPECT_EQ(valid + noFix, 60);
  EXPECT_EQ(noFix, 4);
  EXPECT_GT(stopped, 2);    // stop-and-go traffic
  EXPECT_GE(peak, 32);      // an event is a sharp peak
  EXPECT_LT(quietMax, 20);  // ordinary driving stays low
}

TEST_F(CardGenTest, RealNmeaLogReplacesTheRoute) {
  const QString log = QStringLiteral(ROADLOG_TESTDATA_DIR "/nmea/ntpsec-gpsd__haicom-305N.log");
  const auto rmc = cardgen::ReadRmcSentences(log);
  ASSERT_EQ(rmc.size(), 74u);
  RecordingOptions o;
  o.durationSec = 3;
  o.driveOffsetSec = 2;
  o.nmeaSentences = rmc;
  std::vector<std::string> g;
  for (const auto& r : cardgen::MakeRecords(o)) {
    if (r.bytes[0] == 'G') g.push_back(r.bytes);
  }
  ASSERT_EQ(g.size(), 3u);
  // The offset of 2 skips the first two sentences: seconds 0, 1 and 2 carry rmc[2], rmc[3] and
  // rmc[4], unchanged behind the G.
  for (size_t i = 0; i < g.size(); ++i) EXPECT_EQ(g[i], "G" + rmc[2 + i]);
}

TEST_F(CardGenTest, FrameIndexReadsBackFromDecodedFrames) {
  RecordingOptions o;
  o.video = {{160, 96, 10}, {320, 180, 10}};
  o.durationSec = 2;
  const QString path = dir_.filePath("index.mp4");
  ASSERT_TRUE(cardgen::WriteRecording(path, o));
  for (int stream = 0; stream < 2; ++stream) {
    const std::vector<QImage> frames = DecodeFrames(path, stream);
    // 2 seconds at 10 frames a second.
    ASSERT_EQ(frames.size(), 20u);
    for (int i = 0; i < 20; ++i) {
      const QImage& f = frames[static_cast<size_t>(i)];
      EXPECT_EQ(cardgen::ReadFrameIndex(f), i);
      EXPECT_EQ(cardgen::ReadFrameIndex(
                    f.scaled(1024, 600, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)),
                i);
      // Without a transformation mode Qt drops pixels instead of blending them, so the index must
      // survive a coarse reduction as well as the smooth scaling above.
      EXPECT_EQ(cardgen::ReadFrameIndex(f.scaled(97, 61)), i);
      EXPECT_EQ(cardgen::ReadFrameIndex(Brightened(f, 1.0, 60)), i);
      EXPECT_EQ(cardgen::ReadFrameIndex(Brightened(f, 0.6, -10)), i);
      // The picture is flipped left to right, and the second argument tells the reader so.
      EXPECT_EQ(cardgen::ReadFrameIndex(f.mirrored(true, false), true), i);
    }
  }
  // With B-frames the decoder reorders; the pictures still come out in frame order.
  o.video = {{160, 96, 10}};
  o.bFrames = true;
  const QString reordered = dir_.filePath("bframes.mp4");
  ASSERT_TRUE(cardgen::WriteRecording(reordered, o));
  const std::vector<QImage> frames = DecodeFrames(reordered, 0);
  ASSERT_EQ(frames.size(), 20u);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(cardgen::ReadFrameIndex(frames[size_t(i)]), i);

  QImage grey(160, 96, QImage::Format_RGB32);
  grey.fill(qRgb(128, 128, 128));
  // An even grey carries no index, and neither does a null image. Both must give -1, because 0 is
  // the valid index of the first frame.
  EXPECT_EQ(cardgen::ReadFrameIndex(grey), -1);
  EXPECT_EQ(cardgen::ReadFrameIndex(QImage()), -1);
}

}  // namespace

// Other cameras' layouts: the files each layout names, one camera a file, and the frame index
// of every camera's pictures read back from its own file.
TEST_F(CardGenTest, LayoutCardsWriteAFilePerCameraWithTheFrameIndex) {
  struct Case {
    cardgen::CardLayoutKind layout;
    QStringList firstRecording;  // relative to the card, front first
    QStringList besides;         // further files of the first recording
  };
  // The order within firstRecording matters: except for the action camera, whose two entries are
  // chapters of one camera, the position is also the tint number expected below.
  const QList<Case> cases = {
      {cardgen::CardLayoutKind::kDatedRecord,
       {"Record/20240315_142530_NF.mp4", "Record/20240315_142530_NR.mp4"},
       {"Record/20240315_142530_N.gps", "Record/20240315_142530_N.3gf"}},
      {cardgen::CardLayoutKind::kOemMovie,
       {"DCIM/Movie/2024_0315_142530_001F.MP4", "DCIM/Movie/2024_0315_142530_002R.MP4"},
       {}},
      {cardgen::CardLayoutKind::kTeslaCam,
       {"TeslaCam/RecentClips/2024-03-15_14-25-30-front.mp4",
        "TeslaCam/RecentClips/2024-03-15_14-25-30-back.mp4",
        "TeslaCam/RecentClips/2024-03-15_14-25-30-left_repeater.mp4",
        "TeslaCam/RecentClips/2024-03-15_14-25-30-right_repeater.mp4"},
       {}},
      {cardgen::CardLayoutKind::kActionCam,
       {"DCIM/100GOPRO/GX010001.MP4", "DCIM/100GOPRO/GX020001.MP4"},
       {}},
      {cardgen::CardLayoutKind::kPlainFolder, {"VID_20240315_142530.mp4"}, {}},
  };
  for (const Case& c : cases) {
    QTemporaryDir dir;
    cardgen::CardOptions card;
    card.count = 2;
    // Makes the second recording the event, so the first one, whose names are listed above, is a
    // normal recording.
    card.eventEvery = 2;
    card.recording.durationSec = 1;
    // The two widths differ so that a picture's width shows whether it came from the front or the
    // rear camera.
    card.recording.video = {{160, 96, 10}, {128, 64, 10}};
    QString error;
    const QStringList files = cardgen::WriteLayoutCard(dir.path(), c.layout, card, &error);
    SCOPED_TRACE(c.firstRecording.front().toStdString());
    ASSERT_FALSE(files.isEmpty()) << error.toStdString();
    for (qsizetype i = 0; i < c.firstRecording.size(); ++i) {
      // The returned list must begin with the first recording's videos in camera order; the
      // further files are only looked for on disk.
      EXPECT_EQ(files[i], dir.filePath(c.firstRecording[i]));
    }
    for (const QString& other : c.besides) EXPECT_TRUE(QFile::exists(dir.filePath(other)));
    // Front and rear each in a file of their own, every frame numbered from 0.
    for (qsizetype i = 0; i < std::min<qsizetype>(2, c.firstRecording.size()); ++i) {
      const std::vector<QImage> frames = DecodeFrames(files[i], 0);
      ASSERT_EQ(frames.size(), 10u);
      // An action camera's second file is a later chapter of the front picture, so it keeps the
      // width of 160.
      const bool rearPicture = i == 1 && c.layout != cardgen::CardLayoutKind::kActionCam;
      EXPECT_EQ(frames[0].width(), rearPicture ? 128 : 160);
      for (int f = 0; f < 10; ++f) EXPECT_EQ(cardgen::ReadFrameIndex(frames[size_t(f)]), f);
      // Ordinal 1 asks for a second video stream. The file has just been decoded, so an empty
      // result means there is none.
      EXPECT_TRUE(DecodeFrames(files[i], 1).empty()) << "one camera per file";
    }
    // Each camera's pictures are tinted as that camera; an action camera's chapters as front.
    for (qsizetype i = 0; i < c.firstRecording.size(); ++i) {
      const std::vector<QImage> frames = DecodeFrames(files[i], 0);
      ASSERT_FALSE(frames.empty());
      EXPECT_EQ(cardgen::ReadCameraTint(frames[0]),
                c.layout == cardgen::CardLayoutKind::kActionCam ? 0 : int(i));
    }
  }
}

TEST_F(CardGenTest, LayoutEventsGoWhereTheCameraPutsThem) {
  cardgen::CardOptions card;
  card.count = 2;
  // Recording two is the event and starts one second after the first, hence 14:25:31 in all three
  // names.
  card.eventEvery = 2;
  card.recording.durationSec = 1;
  card.recording.video = {{64, 64, 5}, {64, 64, 5}};
  QString error;
  QTemporaryDir record, movie, tesla;
  EXPECT_TRUE(
      cardgen::WriteLayoutCard(record.path(), cardgen::CardLayoutKind::kDatedRecord, card, &error)
          .contains(record.filePath("Record/20240315_142531_ER.mp4")));
  // The counter runs on per file: the first recording took 001F and 002R, so the event's front
  // file is 003.
  EXPECT_TRUE(
      cardgen::WriteLayoutCard(movie.path(), cardgen::CardLayoutKind::kOemMovie, card, &error)
          .contains(movie.filePath("DCIM/Movie/RO/2024_0315_142531_003F.MP4")));
  // An event gets a folder of its own, named after its start time, while the normal clips share
  // RecentClips.
  EXPECT_TRUE(
      cardgen::WriteLayoutCard(tesla.path(), cardgen::CardLayoutKind::kTeslaCam, card, &error)
          .contains(tesla.filePath(
              "TeslaCam/SentryClips/2024-03-15_14-25-31/2024-03-15_14-25-31-front.mp4")));
}
