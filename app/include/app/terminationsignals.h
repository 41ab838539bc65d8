// SPDX-License-Identifier: GPL-3.0-or-later
// SIGTERM, SIGINT and SIGHUP close the window as its close button does, so
// that a session's end or a Ctrl+C in the terminal keeps the settings.
#pragma once

class QWidget;

namespace sorvanto {

// Catches the signals from now on; one that arrives before the window is
// known waits for it. Call once, early in main().
void catchTerminationSignals();
// Closes window once the event loop runs after such a signal.
void closeOnTerminationSignal(QWidget* window);

}  // namespace sorvanto
