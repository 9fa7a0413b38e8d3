#include "map/ScriptCall.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>

namespace {

bool IsIdentifier(const QString& name) {
  static const QRegularExpression kIdentifier(QStringLiteral("^[A-Za-z_$][A-Za-z0-9_$]{0,63}$"));
  return kIdentifier.match(name).hasMatch();
}

}  // namespace

QString ScriptCallSource(const ScriptCall& call) {
  if (!IsIdentifier(call.name)) return {};
  // Encoding the name and the arguments as one JSON array keeps every character of them
  // inside string literals, whatever they hold (quotes, line breaks, "</script>").
  QJsonArray payload{call.name, QJsonArray::fromStringList(call.args)};
  const QString json = QString::fromUtf8(QJsonDocument(payload).toJson(QJsonDocument::Compact));
  return QStringLiteral(
             "(function (c) {"
             " var f = window[c[0]];"
             " if (typeof f !== 'function') return false;"
             " try { f.apply(window, c[1]); return true; } catch (e) { return false; }"
             "})(%1)")
      .arg(json);
}
