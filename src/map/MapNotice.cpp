/*
 * Decodes the last part of a target address into a MapNotice: the map page itself, a switch to the
 * other window, or a command with values after a colon. ParseMapNotice isolates and lower-cases
 * that part and applies the window's role, then leaves the value commands to ParseValues. Unknown
 * commands and malformed values both end as a default MapNotice.
 */
#include "map/MapNotice.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr int kMaxNumberLength = 3;  // zoom levels are one or two digits; room for a sign

bool IsWholeNumber(const QString& text) {
  if (text.isEmpty() || text.size() > kMaxNumberLength) return false;
  bool ok = false;
  text.toInt(&ok);
  // toInt accepts a leading plus, so "+7" is refused here, while "-1" passes.
  return ok && !text.startsWith(u'+');
}

bool IsSwitchValue(const QString& text) { return text == u"0" || text == u"1"; }

// The text after the first ":".
QString AfterColon(const QString& text) { return text.mid(text.indexOf(u':') + 1); }

MapNotice Ask(MapNoticeKind kind, const QString& first, const QString& second = QString()) {
  MapNotice notice;
  notice.kind = kind;
  notice.first = first;
  notice.second = second;
  return notice;
}

MapNotice ParseValues(const QString& text) {
  if (text.contains(u"changezoom:")) {
    const qsizetype colon = text.indexOf(u':');
    const qsizetype amp = text.indexOf(u'&');
    // Also catches a missing "&", whose index is -1. In "changezoom:12&15" the colon is at 10 and
    // the "&" at 13, giving "12" and "15".
    if (amp < colon) return {};
    const QString zoom = text.mid(colon + 1, amp - colon - 1);
    const QString level = text.mid(amp + 1);
    if (!IsWholeNumber(zoom) || !IsWholeNumber(level)) return {};
    return Ask(MapNoticeKind::Zoom, zoom, level);
  }
  const struct {
    const char16_t* prefix;
    MapNoticeKind kind;
  } switches[] = {{u"changescroll:", MapNoticeKind::Scroll},
                  {u"changestyle:", MapNoticeKind::Style},
                  {u"changemode:", MapNoticeKind::Mode}};
  for (const auto& entry : switches) {
    if (!text.contains(QStringView(entry.prefix))) continue;
    const QString value = AfterColon(text);
    // The first matching prefix decides: a bad value ends the parse instead of trying the later
    // commands.
    return IsSwitchValue(value) ? Ask(entry.kind, value) : MapNotice{};
  }
  for (const auto& click : {std::pair{u"clickroute:", MapNoticeKind::RouteClick},
                            std::pair{u"clickdrive:", MapNoticeKind::DriveClick}}) {
    if (!text.contains(QStringView(click.first))) continue;
    const QString values = AfterColon(text);
    const qsizetype amp = values.indexOf(u'&');
    bool latOk = false;
    bool lngOk = false;
    const double lat = values.left(amp).toDouble(&latOk);
    const double lng = values.mid(amp + 1).toDouble(&lngOk);
    // Without "&", left(-1) and mid(0) both return the whole text, so "52.5" would parse as both
    // coordinates; the amp test refuses it. NaN passes the range comparisons, hence isfinite.
    if (amp < 0 || !latOk || !lngOk || !std::isfinite(lat) || !std::isfinite(lng) ||
        std::abs(lat) > 90.0 || std::abs(lng) > 180.0) {
      return {};
    }
    MapNotice notice = Ask(click.second, QString());
    notice.latitude = lat;
    notice.longitude = lng;
    return notice;
  }
  return {};
}

}  // namespace

MapNotice ParseMapNotice(QStringView target, MapWindowRole role) {
  QStringView name = target;
  for (char16_t mark : {u'?', u'#'}) {
    const qsizetype at = name.indexOf(mark);
    if (at >= 0) name = name.left(at);
  }
  // Without a separator slash is -1 and the whole name is kept.
  const qsizetype slash = std::max(name.lastIndexOf(u'/'), name.lastIndexOf(u'\\'));
  const QString text = name.mid(slash + 1).toString().toLower();
  if (text == u"_map.html") {
    MapNotice page;
    page.allow = true;
    return page;
  }
  // A capture window gets the page only; its commands are ignored.
  if (role == MapWindowRole::Capture) return {};
  const QStringView ownSwitch =
      role == MapWindowRole::Large ? u"changesmallmap" : u"changelargemap";
  if (text == ownSwitch) return Ask(MapNoticeKind::SwitchWindow, QString());
  return ParseValues(text);
}
