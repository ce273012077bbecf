// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#include "platform/taskbar.h"

#include <QGuiApplication>
#include <QWidget>

#if QT_CONFIG(xcb) && defined(TINCTOR_HAVE_XCB)
#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#endif

namespace platform {

#if QT_CONFIG(xcb) && defined(TINCTOR_HAVE_XCB)
namespace {

xcb_atom_t internAtom(xcb_connection_t* connection, const char* name)
{
    // Because only_if_exists is 0, the server creates the atom if it does not exist yet. A missing
    // reply gives XCB_ATOM_NONE, and the reply is freed either way.
    const auto cookie = xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

} // namespace
#endif

void keepOutOfTaskbar(QWidget* window)
{
#if QT_CONFIG(xcb) && defined(TINCTOR_HAVE_XCB)
    // Outside an X11 session there is no such interface or connection, and nothing is done.
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return;
    xcb_connection_t* connection = x11->connection();
    const xcb_atom_t state = internAtom(connection, "_NET_WM_STATE");
    const xcb_atom_t skipTaskbar = internAtom(connection, "_NET_WM_STATE_SKIP_TASKBAR");
    if (state == XCB_ATOM_NONE || skipTaskbar == XCB_ATOM_NONE)
        return;
    // Asking for winId creates the native window if it does not exist yet.
    const auto native = static_cast<xcb_window_t>(window->winId());
    // APPEND mode adds the one 32-bit atom to the window's existing _NET_WM_STATE list, keeping
    // states already set. The flush sends the request at once, since xcb buffers requests.
    xcb_change_property(connection, XCB_PROP_MODE_APPEND, native, state, XCB_ATOM_ATOM, 32, 1, &skipTaskbar);
    xcb_flush(connection);
#else
    Q_UNUSED(window);
#endif
}

} // namespace platform
