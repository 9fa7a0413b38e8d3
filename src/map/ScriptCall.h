#pragma once

#include <QString>
#include <QStringList>

// A call of one of the map page's script functions; every argument is a string.
struct ScriptCall {
  QString name;
  QStringList args;
  bool operator==(const ScriptCall&) const = default;
};

// The script source that calls `name` with `args` when the page defines such a function,
// and evaluates to true when the call ran without throwing, false otherwise (a missing
// function or an exception changes nothing and shows nothing). The name and every argument
// reach the page only as JSON string literals, so no text can break out of them. Empty for
// a name that is not a plain identifier.
QString ScriptCallSource(const ScriptCall& call);
