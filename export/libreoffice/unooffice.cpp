// SPDX-License-Identifier: GPL-3.0-or-later
// Our own LibreOffice and the UNO connection to it.
#include "libreoffice/unooffice.h"

#include <unistd.h>

#include <atomic>
#include <mutex>
#include <random>
#include <thread>

#include <com/sun/star/beans/NamedValue.hpp>
#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/bridge/UnoUrlResolver.hpp>
#include <com/sun/star/configuration/theDefaultProvider.hpp>
#include <com/sun/star/connection/NoConnectException.hpp>
#include <com/sun/star/container/XEnumeration.hpp>
#include <com/sun/star/container/XEnumerationAccess.hpp>
#include <com/sun/star/frame/Desktop.hpp>
#include <com/sun/star/frame/XModel.hpp>
#include <com/sun/star/lang/DisposedException.hpp>
#include <com/sun/star/lang/XMultiServiceFactory.hpp>
#include <com/sun/star/util/XChangesBatch.hpp>
#include <cppuhelper/bootstrap.hxx>
#include <rtl/bootstrap.hxx>

#include "libreoffice/libreofficeprocess.h"
#include "libreoffice/unotext.h"
#include "platform/messagelanguage.h"

namespace sorvanto {

using css::uno::Reference;
using css::uno::UNO_QUERY;
using css::uno::UNO_QUERY_THROW;

AutomationError automationError(const css::uno::Exception& error) {
    std::string text = fromOUString(error.Message);
    // A bridge that lost its office says so in a line of its own; the first
    // line is the message, the rest is where it was thrown.
    if (const std::size_t end = text.find('\n'); end != std::string::npos) text.resize(end);
    // The office names the place in its sources that threw: nothing a user can act on.
    if (const std::size_t where = text.find(" at ./"); where != std::string::npos)
        text.resize(where);
    if (text.empty()) text = fromOUString(css::uno::Any(error).getValueTypeName());
    return AutomationError(text);
}

namespace {

// How long the office may take to end once told to.
constexpr std::chrono::seconds kQuitLimit{15};
// After our start handed over to an office already running on the profile,
// how long that office may take to open the new pipe.
constexpr std::chrono::seconds kHandOverLimit{15};

// The UNO runtime of this process, made once: the office's type libraries and
// the services a client needs (the pipe connector and the bridge).
Reference<css::uno::XComponentContext> localContext(const std::string& programDir) {
    static std::mutex mutex;
    static Reference<css::uno::XComponentContext> context;
    std::lock_guard lock(mutex);
    if (context.is()) return context;
    const OUString dir = toOUString(programDir);
    rtl::Bootstrap::set("URE_BOOTSTRAP", "vnd.sun.star.pathname:" + dir + "/fundamentalrc");
    const OUString unorc = fileUrl(programDir + "/unorc");
    context = guarded([&] { return cppu::defaultBootstrap_InitialComponentContext(unorc); });
    return context;
}

std::string uniquePipeName() {
    static std::atomic<unsigned> counter{0};
    std::random_device random;
    return "sorvanto-" + std::to_string(::getpid()) + "-" + std::to_string(++counter) + "-" +
           std::to_string(random());
}

// The arguments of a configuration access to one node.
css::uno::Sequence<css::uno::Any> nodePath(const char* path) {
    const css::uno::Any arg(css::beans::NamedValue(OUString("nodepath"),
                                                   css::uno::Any(OUString::createFromAscii(path))));
    return css::uno::Sequence<css::uno::Any>(&arg, 1);
}

// A component that is a document (the Start Center is not).
bool isDocument(const css::uno::Any& element) {
    Reference<css::frame::XModel> model(element, UNO_QUERY);
    return model.is();
}

}  // namespace

UnoOffice::UnoOffice(const LibreOfficeOptions& options) {
    const std::string programDir =
        options.programDir.empty() ? libreOfficeProgramDir() : options.programDir;
    const std::string profile =
        options.profileDir.empty() ? defaultLibreOfficeProfile() : options.profileDir;
    if (!libreOfficeInstalled(programDir))
        throw AutomationError(
            localText("LibreOffice Writer не найден в ", "LibreOffice Writer is not found in ") +
            programDir);
    const Reference<css::uno::XComponentContext> local = localContext(programDir);
    const std::string pipe = uniquePipeName();
    // oosplash is what the soffice script runs: it finds the office beside
    // itself by the name it was started as, and restarts the office when the
    // office asks for it.
    const std::string launcher = programDir + "/oosplash";
    std::vector<std::string> args{
        launcher, "-env:UserInstallation=" + fromOUString(fileUrl(profile)),
        "--accept=pipe,name=" + pipe + ";urp;StarOffice.ComponentContext",
        // No document of its own, no recovery or lock questions after an office
        // that was killed: ours starts straight into the work it is given.
        "--nodefault", "--norestore", "--nolockcheck", "--nologo"};
    if (options.headless) args.emplace_back("--headless");
    process_ = std::make_unique<LibreOfficeProcess>(launcher, args);
    connect(local, pipe, options.startLimit);
    quietFirstStart();
}

UnoOffice::~UnoOffice() = default;

pid_t UnoOffice::processGroup() const {
    return process_ && process_->running() ? process_->pid() : -1;
}

void UnoOffice::connect(const Reference<css::uno::XComponentContext>& local,
                        const std::string& pipeName, std::chrono::seconds limit) {
    const Reference<css::bridge::XUnoUrlResolver> resolver =
        guarded([&] { return css::bridge::UnoUrlResolver::create(local); });
    const OUString url =
        toOUString("uno:pipe,name=" + pipeName + ";urp;StarOffice.ComponentContext");
    auto deadline = std::chrono::steady_clock::now() + limit;
    bool handedOver = false;
    for (;;) {
        try {
            context_.set(resolver->resolve(url), UNO_QUERY_THROW);
            desktop_ = css::frame::Desktop::create(context_);
            return;
        } catch (const css::connection::NoConnectException&) {
            // Not listening yet.
        } catch (const css::uno::Exception& error) {
            throw automationError(error);
        }
        if (!handedOver && !process_->running()) {
            if (process_->exitStatus() != 0) {
                throw AutomationError(localText("LibreOffice завершился при запуске, код ",
                                                "LibreOffice ended as it started, status ") +
                                      std::to_string(process_->exitStatus().value_or(-1)));
            }
            // A clean end at once: an office was already running on this
            // profile and has taken over our start, pipe included.
            handedOver = true;
            deadline = std::min(deadline, std::chrono::steady_clock::now() + kHandOverLimit);
        }
        if (std::chrono::steady_clock::now() >= deadline)
            throw AutomationError(localText("LibreOffice не ответил за отведённое время",
                                            "LibreOffice did not answer in time"));
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
}

// The tip of the day would open over the catalogue while it is being typed.
void UnoOffice::quietFirstStart() const {
    guarded([&] {
        const Reference<css::lang::XMultiServiceFactory> provider =
            css::configuration::theDefaultProvider::get(context_);
        const css::uno::Sequence<css::uno::Any> args =
            nodePath("/org.openoffice.Office.Common/Misc");
        const Reference<css::beans::XPropertySet> misc(
            provider->createInstanceWithArguments(
                OUString("com.sun.star.configuration.ConfigurationUpdateAccess"), args),
            UNO_QUERY_THROW);
        misc->setPropertyValue(OUString("ShowTipOfTheDay"), css::uno::Any(false));
        Reference<css::util::XChangesBatch>(misc, UNO_QUERY_THROW)->commitChanges();
    });
}

std::string UnoOffice::version() const {
    return guarded([&] {
        const Reference<css::lang::XMultiServiceFactory> provider =
            css::configuration::theDefaultProvider::get(context_);
        const css::uno::Sequence<css::uno::Any> args = nodePath("/org.openoffice.Setup/Product");
        const Reference<css::beans::XPropertySet> product(
            provider->createInstanceWithArguments(
                OUString("com.sun.star.configuration.ConfigurationAccess"), args),
            UNO_QUERY_THROW);
        OUString text;
        product->getPropertyValue(OUString("ooSetupVersionAboutBox")) >>= text;
        return fromOUString(text);
    });
}

bool UnoOffice::quit() {
    const bool ended = guarded([&] {
        const Reference<css::container::XEnumeration> components =
            desktop_->getComponents()->createEnumeration();
        while (components->hasMoreElements())
            if (isDocument(components->nextElement())) return false;
        try {
            return static_cast<bool>(desktop_->terminate());
        } catch (const css::lang::DisposedException&) {
            return true;  // the office went before it could answer
        }
    });
    if (ended && process_) process_->waitForExit(kQuitLimit);
    return ended;
}

}  // namespace sorvanto

#if defined(__SANITIZE_ADDRESS__)
// The UNO type singletons of the generated headers live as long as the process
// and are never freed, nor are the type descriptions the UNO runtime hangs
// off them; the runtime has no frame pointers, so those are told by library.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:cppu_detail_getUnoType\nleak:libuno_cppu.so\nleak:libuno_sal.so\n";
}
#endif
