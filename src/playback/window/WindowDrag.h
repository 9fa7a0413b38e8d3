#pragma once

#include <QPoint>

class QWidget;

// Lets the window manager move a top-level window with the pointer, from a press at
// `globalPress` (screen coordinates). On X11 the move is asked for with that very point:
// Qt's own system move starts from the last press the top-level's X window received, and a
// press on a video picture (an X window of its own, see XShmVideoWidget) never reaches it,
// so the window would jump by the distance to some older press. Elsewhere this is
// QWindow::startSystemMove(). User-interface thread only.
void StartWindowDrag(QWidget* window, QPoint globalPress);
