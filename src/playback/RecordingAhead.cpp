/*
 * Keeps one recording opened in advance: the opener's callback stores the result, and Take hands
 * it over once if record and chapter match.
 */
#include "playback/RecordingAhead.h"

RecordingAhead::RecordingAhead()
    : opener_(
          [this](std::unique_ptr<OpenedRecording> opened, bool) { opened_ = std::move(opened); },
          "rl-open-ahead") {}

void RecordingAhead::Open(RecordingOpenJob job, int record, int chapter) {
  // Must come first, since Drop resets record_ to -1.
  Drop();
  record_ = record;
  chapter_ = chapter;
  opener_.Begin(std::move(job), true);
}

void RecordingAhead::Drop() {
  opener_.Cancel();
  opened_.reset();
  record_ = -1;
}

bool RecordingAhead::IsReadyFor(int record, int chapter) const {
  return record >= 0 && record == record_ && chapter == chapter_ && opened_ && opened_->main;
}

std::unique_ptr<OpenedRecording> RecordingAhead::Take(int record, int chapter) {
  if (!IsReadyFor(record, chapter)) return nullptr;
  // The move empties opened_ too, so a second Take returns null.
  record_ = -1;
  return std::move(opened_);
}
