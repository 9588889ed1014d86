#pragma once

#include <QGuiApplication>

// Shows the wait cursor while it lives. A handler holds the window until it returns, and the
// user should see the program at work rather than a window that seems to hang.
class BusyCursor {
public:
    BusyCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QGuiApplication::restoreOverrideCursor(); }

    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};
