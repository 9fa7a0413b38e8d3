#pragma once

#include <QWidget>

// The main window's skinned layout with sample values, built from the real controls, for
// the gallery sheet.
QWidget* BuildMainWindowMock();
