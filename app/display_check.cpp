#include "app/display_check.h"

#include "app/platform_choice.h"

#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace app {
namespace {

const char* programName = "";
std::string platformName;
QtMessageHandler previousHandler = nullptr;

// Qt's messages while the application is made. Kept back, since on a fatal
// error they are several lines of advice ("Reinstalling the application may
// fix this problem") that our one line replaces; shown as they come where the
// user asked Qt for its diagnostics.
struct HeldMessage {
    QtMsgType type;
    std::string category;
    QString text;
};
std::vector<HeldMessage> heldMessages;
bool passMessagesThrough = false;

[[noreturn]] void ExitWith(const std::string& problem)
{
    // One line, the program's name first; no vararg call for it.
    std::fputs((std::string(programName) + ": " + problem + "\n").c_str(), stderr);
    std::_Exit(1);
}

void HoldOrPass(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (passMessagesThrough) {
        previousHandler(type, context, message);
    } else {
        heldMessages.push_back({type, context.category != nullptr ? context.category : "", message});
    }
    // After a fatal message Qt would abort, leaving a core dump for what is
    // no crash: the platform plugin could not start.
    if (type == QtFatalMsg) {
        const std::string plugin = platformName.empty() ? "" : " \"" + platformName + "\"";
        ExitWith("the Qt platform plugin" + plugin + " could not start (QT_DEBUG_PLUGINS=1 tells why)");
    }
}

void ShowHeldMessages()
{
    for (const HeldMessage& message : heldMessages) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.c_str());
        previousHandler(message.type, context, message.text);
    }
    heldMessages.clear();
}

}  // namespace

std::unique_ptr<QApplication> OpenApplicationOrExit(int& argc, char** argv, const char* program)
{
    programName = program;
    const PlatformChoice choice = ChoosePlatform(argc, argv);
    if (!choice.problem.empty()) {
        ExitWith(choice.problem);
    }
    platformName = choice.platform;
    if (choice.chosenHere) {
        qputenv("QT_QPA_PLATFORM", QByteArray::fromStdString(choice.platform));
    }
    passMessagesThrough = qEnvironmentVariableIsSet("QT_DEBUG_PLUGINS") ||
                          qEnvironmentVariableIsSet("QT_LOGGING_RULES");
    previousHandler = qInstallMessageHandler(HoldOrPass);
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previousHandler);
    ShowHeldMessages();
    return application;
}

}  // namespace app
