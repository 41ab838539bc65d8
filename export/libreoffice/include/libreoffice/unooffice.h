// SPDX-License-Identifier: GPL-3.0-or-later
// Our own LibreOffice and the UNO connection to it: the office runs as a
// separate process with a private profile and is driven over a named pipe.
#pragma once

#include <sys/types.h>

#include <memory>
#include <string>

#include <com/sun/star/frame/XDesktop2.hpp>
#include <com/sun/star/uno/Exception.hpp>
#include <com/sun/star/uno/XComponentContext.hpp>

#include "export/wordautomation.h"
#include "libreoffice/libreofficebackend.h"
#include "libreoffice/unotext.h"

namespace sorvanto {

class LibreOfficeProcess;

// The office's own text of a failure, as an AutomationError carries it.
AutomationError automationError(const css::uno::Exception& error);

// Runs f and turns a UNO failure into an AutomationError: calls on an office
// that has gone away throw DisposedException or RuntimeException.
template <class F>
auto guarded(F&& f) -> decltype(f()) {
    try {
        return f();
    } catch (const css::uno::Exception& error) {
        throw automationError(error);
    }
}

class UnoOffice {
public:
    // Starts an office on the options' profile, or joins the one running on
    // it, and connects; throws an AutomationError when that fails in time.
    explicit UnoOffice(const LibreOfficeOptions& options);
    // The office goes on running: the user may still be editing in it.
    ~UnoOffice();
    UnoOffice(const UnoOffice&) = delete;
    UnoOffice& operator=(const UnoOffice&) = delete;

    css::uno::Reference<css::uno::XComponentContext> context() const { return context_; }
    css::uno::Reference<css::frame::XDesktop2> desktop() const { return desktop_; }
    // The process group of the office we started; -1 when our start handed
    // over to an office already running on the profile.
    pid_t processGroup() const;
    // Text such as "7.4.7.2".
    std::string version() const;
    // Ends the office unless it still holds a document (the user's other
    // work, or a catalogue of an earlier export); waits a little for it to
    // go. Whether it was told to end.
    bool quit();

private:
    void connect(const css::uno::Reference<css::uno::XComponentContext>& local,
                 const std::string& pipeName, std::chrono::seconds limit);
    void quietFirstStart() const;

    std::unique_ptr<LibreOfficeProcess> process_;
    css::uno::Reference<css::uno::XComponentContext> context_;
    css::uno::Reference<css::frame::XDesktop2> desktop_;
};

}  // namespace sorvanto
