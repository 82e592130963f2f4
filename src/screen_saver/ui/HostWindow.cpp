#include "screen_saver/ui/HostWindow.h"

#include <QGuiApplication>
#include <cstdlib>
#include <memory>
#include <xcb/xcb.h>

QSize hostWindowSize(quint64 window)
{
    // Qt does not measure a window it did not make; the X server is asked.
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return {};
    xcb_connection_t* connection = x11->connection();
    const std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> geometry(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, xcb_drawable_t(window)), nullptr), &std::free);
    return geometry ? QSize(geometry->width, geometry->height) : QSize();
}
