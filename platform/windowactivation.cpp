// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windowactivation.h"

#ifdef QUORREL_HAVE_XCB
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#include <vector>
#endif

namespace WindowActivation {

#ifdef QUORREL_HAVE_XCB

namespace {

// Finds the front window of a process in the window manager's lists and asks for it to be made
// active. The stacking list on the root window gives the windows, the process number on each picks
// the candidates, and one client message to the root carries the request. Server replies come from
// malloc, so Reply frees them with std::free on every way out. Nothing waits for the outcome: a
// caller calls again to learn whether the window became active.
struct FreeDeleter
{
    void operator()(void* p) const { std::free(p); }
};
template <class T> using Reply = std::unique_ptr<T, FreeDeleter>;

xcb_atom_t atom(xcb_connection_t* c, const char* name)
{
    // The 0 lets the server create an atom it does not know yet, so XCB_ATOM_NONE means that the
    // request failed.
    const Reply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::uint16_t(qstrlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// A property of 32-bit values (window lists, cardinals).
std::vector<std::uint32_t> values(xcb_connection_t* c, xcb_window_t window, xcb_atom_t property, xcb_atom_t type)
{
    const Reply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, property, type, 0, 4096), nullptr));
    // A property that is not set comes back with format 0 and no type, and so gives an empty list,
    // as a failed request does.
    if (!reply || reply->format != 32 || reply->type != type)
        return {};
    const auto* data = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    // The length is in bytes: 12 bytes hold 3 values.
    return std::vector<std::uint32_t>(data, data + xcb_get_property_value_length(reply.get()) / 4);
}

} // namespace

bool activateTopWindowOf(qint64 pid)
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    if (!c || pid <= 0)
        return false;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const xcb_atom_t stacking = atom(c, "_NET_CLIENT_LIST_STACKING");
    const xcb_atom_t wmPid = atom(c, "_NET_WM_PID");
    const xcb_atom_t active = atom(c, "_NET_ACTIVE_WINDOW");

    // Bottom to top: the last window of the process is the one in front of its others.
    xcb_window_t target = XCB_WINDOW_NONE;
    for (std::uint32_t w : values(c, root, stacking, XCB_ATOM_WINDOW)) {
        const auto owner = values(c, w, wmPid, XCB_ATOM_CARDINAL);
        if (!owner.empty() && qint64(owner.front()) == pid)
            target = w;
    }
    if (target == XCB_WINDOW_NONE)
        return false;
    // Asked before sending, so a window already in front gets no second request and the caller
    // gets its true.
    const auto now = values(c, root, active, XCB_ATOM_WINDOW);
    if (!now.empty() && now.front() == target)
        return true;

    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = target;
    event.type = active;
    event.data.data32[0] = 2; // asked for on the user's behalf, as a task bar does
    event.data.data32[1] = XCB_CURRENT_TIME;
    event.data.data32[2] = now.empty() ? 0 : now.front();
    // The window manager listens on the root with these masks; sent to the target window instead,
    // the message would not reach it.
    xcb_send_event(c, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&event));
    // Without the flush the request could stay in the client's buffer.
    xcb_flush(c);
    return false; // asked; the next look tells whether it took
}

#else

bool activateTopWindowOf(qint64)
{
    return false;
}

#endif

} // namespace WindowActivation
