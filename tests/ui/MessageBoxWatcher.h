#pragma once

#include <QApplication>
#include <QStringList>
#include <QTimer>

#include "ui/skin/SkinMessageBox.h"

// Answers the program's modal message boxes while a test drives a window: every box that
// shows is recorded (its first line) and closed with the answer at the head of the queue
// (the first choice when `answers` holds 1, else the second choice / OK).
class MessageBoxWatcher : public QObject {
 public:
  MessageBoxWatcher() {
    timer_.setInterval(5);
    connect(&timer_, &QTimer::timeout, this, [this] { Poll(); });
    timer_.start();
  }

  QStringList texts;
  QList<int> answers;

 private:
  void Poll() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      auto* box = qobject_cast<SkinMessageBox*>(w);
      if (!box || !box->isVisible()) continue;
      texts << box->firstLine + (box->secondLine.isEmpty() ? QString() : u'\n' + box->secondLine);
      const int answer = answers.isEmpty() ? SkinMessageBox::kResultCancel : answers.takeFirst();
      box->done(answer);
    }
  }

  QTimer timer_;
};
