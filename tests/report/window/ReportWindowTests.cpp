/*
 * Runs both test objects in turn under one QApplication and returns 1 if either of them had
 * failures.
 */
#include "ReportWindowTests.h"

#include <QApplication>
#include <QTest>
#include <memory>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  int failed = 0;
  for (auto make : {NewCaptureCommandTest, NewPrintCommandTest}) {
    std::unique_ptr<QObject> test(make());
    failed += QTest::qExec(test.get(), argc, argv);
  }
  return failed == 0 ? 0 : 1;
}
