/*
 * Checks how texts sent by the map page become notices, and how notices become map state and
 * script calls. A table runs ParseMapNotice over texts for the three window roles, and a second
 * test covers the clicks that carry a position. The state test passes parsed notices through
 * ApplyMapNotice one after another and compares the calls that MapStateCalls builds from the
 * result. The last test holds ScriptCallSource to plain function names.
 */
#include <gtest/gtest.h>

#include "map/MapNotice.h"
#include "map/MapState.h"

namespace {

// One text as a window of the given role receives it, with the whole notice expected back. first
// and second stay empty for kinds that carry no value.
struct NoticeCase {
  const char* text;
  MapWindowRole role;
  bool allow;
  MapNoticeKind kind;
  const char* first;
  const char* second;
};

constexpr auto S = MapWindowRole::Small;
constexpr auto L = MapWindowRole::Large;
constexpr auto C = MapWindowRole::Capture;
using K = MapNoticeKind;

// No row expects both a load and a kind: allow is true only for the page itself, and a row with
// false and None is a text that is cancelled without effect.
const NoticeCase kCases[] = {
    // The page itself loads, whatever the case of its name and whatever follows it.
    {"file:///tmp/roadlog-ab12/_map.html", S, true, K::None, "", ""},
    {"file:///tmp/roadlog-ab12/_MAP.HTML?config=%7B%22a%22%3A1%7D", L, true, K::None, "", ""},
    {"C:\\temp\\_Map.html", C, true, K::None, "", ""},
    {"file:///tmp/x/_map.html.evil", S, false, K::None, "", ""},
    // Each window acts on its own switch text only.
    {"changeLargeMap", S, false, K::SwitchWindow, "", ""},
    {"changeSmallMap", S, false, K::None, "", ""},
    {"changeSmallMap", L, false, K::SwitchWindow, "", ""},
    {"changeLargeMap", L, false, K::None, "", ""},
    {"changeLargeMapX", S, false, K::None, "", ""},
    // Values: zoom pair, switches.
    {"changeZoom:16&4", S, false, K::Zoom, "16", "4"},
    {"changeZoom:7&13", L, false, K::Zoom, "7", "13"},
    {"changeStyle:1", S, false, K::Style, "1", ""},
    {"changeScroll:0", L, false, K::Scroll, "0", ""},
    {"changeMode:1", S, false, K::Mode, "1", ""},
    {"CHANGESTYLE:0", S, false, K::Style, "0", ""},
    // Malformed values are ignored rather than stored.
    {"changeZoom:16", S, false, K::None, "", ""},
    {"changeZoom:&4", S, false, K::None, "", ""},
    {"changeZoom:1e3&4", S, false, K::None, "", ""},
    {"changeStyle:2", S, false, K::None, "", ""},
    {"changeStyle:", S, false, K::None, "", ""},
    {"changeScroll:1;drop", S, false, K::None, "", ""},
    // Anything else is cancelled and changes nothing.
    {"https://www.openstreetmap.org/copyright", S, false, K::None, "", ""},
    {"about:blank", L, false, K::None, "", ""},
    {"", S, false, K::None, "", ""},
    // The capture window only lets its page load.
    {"changeStyle:1", C, false, K::None, "", ""},
    {"changeLargeMap", C, false, K::None, "", ""},
};

TEST(MapNotice, TableOfTexts) {
  for (const NoticeCase& c : kCases) {
    SCOPED_TRACE(c.text);
    const MapNotice notice = ParseMapNotice(QString::fromUtf8(c.text), c.role);
    EXPECT_EQ(notice.allow, c.allow);
    EXPECT_EQ(notice.kind, c.kind);
    // Qt compares a null QString equal to an empty one, so "" also matches a value that was never
    // set.
    EXPECT_EQ(notice.first, QString::fromUtf8(c.first));
    EXPECT_EQ(notice.second, QString::fromUtf8(c.second));
  }
}

TEST(MapNotice, RouteAndDriveClicksCarryThePoint) {
  // Latitude comes before the &, longitude after it, and both keep their sign.
  const MapNotice south = ParseMapNotice(u"clickRoute:-33.868820&151.209296", S);
  EXPECT_EQ(south.kind, K::RouteClick);
  EXPECT_DOUBLE_EQ(south.latitude, -33.86882);
  EXPECT_DOUBLE_EQ(south.longitude, 151.209296);
  const MapNotice west = ParseMapNotice(u"clickDrive:37.5&-122.25", MapWindowRole::Large);
  EXPECT_EQ(west.kind, K::DriveClick);
  EXPECT_DOUBLE_EQ(west.latitude, 37.5);
  EXPECT_DOUBLE_EQ(west.longitude, -122.25);
  EXPECT_EQ(ParseMapNotice(u"clickDrive:1&2", MapWindowRole::Capture).kind, K::None);
  // 95 breaks the latitude limit of 90 and 181 the longitude limit of 180. nan needs its own
  // refusal, because a comparison such as nan > 90 is false and would let it through.
  for (const char16_t* bad :
       {u"clickRoute:95&10", u"clickRoute:10&181", u"clickRoute:nan&1", u"clickRoute:1",
        u"clickRoute:a&b", u"clickDrive:95&10", u"clickDrive:1", u"clickDrive:inf&1"}) {
    SCOPED_TRACE(QString::fromUtf16(bad).toStdString());
    EXPECT_EQ(ParseMapNotice(bad, S).kind, K::None);
  }
}

TEST(MapState, NoticesChangeOnlyTheirValue) {
  MapState state;
  ApplyMapNotice(state, ParseMapNotice(u"changeZoom:16&4", S));
  ApplyMapNotice(state, ParseMapNotice(u"changeStyle:1", S));
  ApplyMapNotice(state, ParseMapNotice(u"changeScroll:0", L));
  ApplyMapNotice(state, ParseMapNotice(u"changeMode:1", L));
  ApplyMapNotice(state, ParseMapNotice(u"changeStyle:7", L));   // malformed: ignored
  ApplyMapNotice(state, ParseMapNotice(u"changeLargeMap", S));  // a switch is no value
  // One zoom notice fills two fields: 16&4 gives 16 to googleZoom and 4 to daumLevel.
  EXPECT_EQ(state.googleZoom, u"16");
  EXPECT_EQ(state.daumLevel, u"4");
  EXPECT_EQ(state.style, u"1");
  EXPECT_EQ(state.follow, u"0");
  EXPECT_EQ(state.service, u"1");
  // No notice above sets size or marker, so these are the values a new MapState starts with;
  // changeLargeMap leaves size at 0.
  EXPECT_EQ(state.size, u"0");
  EXPECT_EQ(state.marker, u"1");

  // The order counts, as vectors are compared element by element: scroll comes before style here
  // although the style notice was applied first. The size has no call.
  const std::vector<ScriptCall> expected = {
      {QStringLiteral("changeZoom"), {QStringLiteral("16"), QStringLiteral("4")}},
      {QStringLiteral("changeMapScroll"), {QStringLiteral("0")}},
      {QStringLiteral("changeMapStyle"), {QStringLiteral("1")}},
      {QStringLiteral("changeMapMode"), {QStringLiteral("1")}},
      {QStringLiteral("setMarker"), {QStringLiteral("1")}},
  };
  EXPECT_EQ(MapStateCalls(state), expected);
}

TEST(ScriptCall, OnlyPlainNamesAreCalled) {
  EXPECT_FALSE(ScriptCallSource({QStringLiteral("moveMap"), {}}).isEmpty());
  // The rejected names are an empty one, a call, a member access, an index, one with a space and
  // one with a leading digit.
  for (const char* name : {"", "alert(1)", "a.b", "window['x']", "x y", "1abc"}) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(ScriptCallSource({QString::fromUtf8(name), {}}).isEmpty());
  }
}

}  // namespace
