#pragma once

class QObject;

// The test classes of this executable, run one after the other by its main function.
QObject* NewCaptureCommandTest();
QObject* NewPrintCommandTest();
