// The clock the sound device keeps: each pull anchors it to the first sample it hands on
// (heard once the device has played what it holds), the next recording's feed counting the
// samples of the one before in the same pull; and a clock that stands while the device plays
// on (a recording carried on into, before its pictures run) takes up the time heard since
// when it runs, while a seek's position or sound that stopped does not.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "playback/AudioFeed.h"
#include "playback/AudioOutput.h"
#include "playback/Clock.h"
#include "playback/MediaTime.h"

namespace {
constexpr int kRate = 48000;
constexpr int64_t kMs = MediaTime::kTicksPerSecond / 1000;

// Frames of silence for a feed, frames long.
std::vector<int16_t> Samples(size_t frames) {
  return std::vector<int16_t>(frames * AudioFeed::kChannels, 0);
}

int64_t TicksSince(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() -
                                                              since)
             .count() /
         100;
}
}  // namespace

TEST(SoundClock, EachPullAnchorsTheClockToTheFirstSampleItHandsOn) {
  struct Pull {
    size_t frames;
    int64_t buffered;  // frames handed on before, not yet heard
    bool anchor;
    int64_t clockMs;  // what the (paused) clock reads after the pull
  };
  // The sound starts at 1 s; each row's first frame is 10 ms (480 frames) per frame read
  // before it past the start.
  const std::vector<Pull> pulls = {
      {480, 0, true, 1000},     // nothing before it: heard now
      {480, 480, true, 1000},   // 1010 ms, heard after the 10 ms before it
      {960, 1440, true, 990},   // 1020 ms, after 30 ms
      {480, 0, false, 990},     // a suspended device anchors nothing
      {480, 2400, true, 1000},  // 1050 ms, after 50 ms
  };
  Clock clock;
  AudioFeed feed(&clock, kRate);
  const std::vector<int16_t> samples = Samples(4800);
  ASSERT_TRUE(feed.Write(samples.data(), 4800, 1000 * kMs, 0));
  std::vector<int16_t> out(4800 * AudioFeed::kChannels);
  for (size_t i = 0; i < pulls.size(); ++i) {
    const Pull& pull = pulls[i];
    ASSERT_EQ(feed.Read(out.data(), pull.frames, pull.buffered, pull.anchor), pull.frames);
    EXPECT_EQ(clock.Get(), pull.clockMs * kMs) << "pull " << i;
  }
}

TEST(SoundClock, NextFeedCountsTheSamplesBeforeItInTheSamePull) {
  const std::shared_ptr<AudioOutput> device = AudioOutput::CreateUnplayed(kRate);
  Clock playing;
  Clock next;
  auto first = std::make_shared<AudioFeed>(&playing, kRate);
  auto second = std::make_shared<AudioFeed>(&next, kRate);
  device->Queue(first);
  device->Queue(second);
  device->SetPlaying(first.get(), true);
  const std::vector<int16_t> samples = Samples(960);
  ASSERT_TRUE(first->Write(samples.data(), 480, 1990 * kMs, 0));
  first->EndOfStream(0);
  ASSERT_TRUE(second->Write(samples.data(), 960, 0, 0));
  std::vector<int16_t> out(960 * AudioOutput::kChannels);
  // 10 ms still held by the device, then the last 10 ms of the first and the next's first.
  ASSERT_EQ(device->Read(out.data(), 960, 480), 960u);
  EXPECT_EQ(playing.Get(), 1980 * kMs);
  EXPECT_EQ(next.Get(), -20 * kMs);
}

TEST(SoundClock, StandingClockRunsOnFromTheSoundHeardMeanwhile) {
  struct Case {
    const char* name;
    bool ranBefore;  // the clock ran, anchored by the sound, and was then paused
    bool bySound;    // the standing clock's last anchor: the sound (or a seek's Set)
    int waitMs;      // standing that long before it runs
    bool runsOn;
  };
  const std::vector<Case> cases = {
      {"sound carried on into a held recording", false, true, 40, true},
      {"seek target of a held recording", false, false, 40, false},
      {"sound that stopped long before", false, true, 400, false},
      {"paused after it ran", true, true, 40, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Clock clock;
    if (c.ranBefore) {
      clock.SetPaused(false);
      clock.Anchor(1000 * kMs);
      clock.SetPaused(true);
    } else {
      // As an engine opened ahead stands: paused and held at its start, then anchored by
      // the device while the recording before is heard to its end.
      clock.SetPaused(true);
      clock.SetHeld(true);
      if (c.bySound) {
        clock.Anchor(1000 * kMs);
      } else {
        clock.Set(1000 * kMs);
      }
    }
    const auto anchored = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(std::chrono::milliseconds(c.waitMs));
    // Taken over as the player adopts it: the first picture ends the hold, the player
    // pauses it as it starts, and then runs it at normal speed.
    clock.SetHeld(false);
    clock.SetPaused(true);
    const int64_t standing = clock.Get();
    if (!c.ranBefore) EXPECT_EQ(standing, 1000 * kMs) << "a standing clock stands";
    const int64_t stood = TicksSince(anchored);
    const auto run = std::chrono::steady_clock::now();
    clock.SetSpeed(1.0);
    clock.SetPaused(false);
    const int64_t now = clock.Get();
    const int64_t ranSince = TicksSince(run);
    if (c.runsOn) {
      EXPECT_GE(now - standing, stood) << "took up the time heard";
    } else {
      EXPECT_LE(now - standing, ranSince) << "ran from where it stood";
    }
  }
}
