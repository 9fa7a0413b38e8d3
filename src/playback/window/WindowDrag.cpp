/*
 * Hands a window drag over to the window manager. On the xcb platform it sends the root window a
 * move request carrying the caller's press point. If that request cannot be built, or on another
 * platform, Qt's system move is used instead. A true result means only that the message was sent,
 * since no answer is awaited.
 */
#include "playback/window/WindowDrag.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <cstdlib>
#include <cstring>

namespace {
// _NET_WM_MOVERESIZE: the direction value that means "move", and the source "application".
constexpr uint32_t kMoveResizeMove = 8;
constexpr uint32_t kSourceApplication = 1;

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
  // The 0 lets the server create a name it does not know yet, so XCB_ATOM_NONE comes back only
  // when the request itself fails.
  const xcb_intern_atom_cookie_t cookie =
      xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name);
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
  const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
  std::free(reply);
  return atom;
}

// Asks an X11 window manager to move the window from the press point; false when it
// cannot be asked.
bool StartX11Move(QWindow* window, QPoint globalPress) {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
  if (!connection) return false;
  const xcb_atom_t moveResize = Atom(connection, "_NET_WM_MOVERESIZE");
  if (moveResize == XCB_ATOM_NONE) return false;
  const qreal ratio = window->devicePixelRatio();
  xcb_client_message_event_t message{};
  message.response_type = XCB_CLIENT_MESSAGE;
  message.format = 32;
  message.window = static_cast<xcb_window_t>(window->winId());
  message.type = moveResize;
  // X11 counts in device pixels: at ratio 2 a press at 400, 300 is sent as 800, 600.
  message.data.data32[0] = static_cast<uint32_t>(qRound(globalPress.x() * ratio));
  message.data.data32[1] = static_cast<uint32_t>(qRound(globalPress.y() * ratio));
  message.data.data32[2] = kMoveResizeMove;
  message.data.data32[3] = XCB_BUTTON_INDEX_1;
  message.data.data32[4] = kSourceApplication;
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
  // The window manager takes the pointer over from here.
  xcb_ungrab_pointer(connection, XCB_CURRENT_TIME);
  // The window manager listens on the root window with these substructure masks, so the message
  // goes there and names the window to move in its own field.
  xcb_send_event(connection, 0, root,
                 XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                 reinterpret_cast<const char*>(&message));
  // xcb buffers requests, so without the flush the move could start late.
  xcb_flush(connection);
  return true;
}
}  // namespace

void StartWindowDrag(QWidget* window, QPoint globalPress) {
  // A child widget resolves to its top-level window; before that has a native handle there is
  // nothing to move.
  QWindow* handle = window ? window->window()->windowHandle() : nullptr;
  if (!handle) return;
  if (QGuiApplication::platformName() == QLatin1String("xcb") &&
      StartX11Move(handle, globalPress)) {
    return;
  }
  handle->startSystemMove();
}
