/*
 * Carries the map settings both ways: ApplyMapNotice stores the texts a page reports, and
 * MapStateCalls turns the stored texts back into script calls.
 */
#include "map/MapState.h"

void ApplyMapNotice(MapState& state, const MapNotice& notice) {
  switch (notice.kind) {
    case MapNoticeKind::Zoom:
      state.googleZoom = notice.first;
      state.daumLevel = notice.second;
      break;
    case MapNoticeKind::Scroll:
      state.follow = notice.first;
      break;
    case MapNoticeKind::Style:
      state.style = notice.first;
      break;
    case MapNoticeKind::Mode:
      state.service = notice.first;
      break;
    case MapNoticeKind::None:
    case MapNoticeKind::SwitchWindow:
    case MapNoticeKind::RouteClick:
    case MapNoticeKind::DriveClick:
      break;
  }
}

// MapWindowBase::PushState makes these calls in this order and leaves out setMarker by comparing
// its name, so a new name here must be changed there too.
std::vector<ScriptCall> MapStateCalls(const MapState& state) {
  return {
      {QStringLiteral("changeZoom"), {state.googleZoom, state.daumLevel}},
      {QStringLiteral("changeMapScroll"), {state.follow}},
      {QStringLiteral("changeMapStyle"), {state.style}},
      {QStringLiteral("changeMapMode"), {state.service}},
      {QStringLiteral("setMarker"), {state.marker}},
  };
}
