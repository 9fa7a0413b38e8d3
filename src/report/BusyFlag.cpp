/*
 * Refuses a start while the flag is set; the single-shot timer alone clears it.
 */
#include "report/BusyFlag.h"

BusyFlag::BusyFlag(QObject* parent) : QObject(parent) {
  timer14_.setSingleShot(true);
  connect(&timer14_, &QTimer::timeout, this, [this] { busy_ = false; });
}

bool BusyFlag::TryStart(int clearAfterMs) {
  if (busy_) return false;
  busy_ = true;
  timer14_.start(clearAfterMs);
  return true;
}
