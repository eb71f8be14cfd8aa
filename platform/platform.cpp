#include "platform.h"

#include "qtdialogs.h"

SystemPlatform::SystemPlatform(const QString& programTitle)
    : m_dialogs(std::make_unique<QtDialogs>(programTitle)), m_random(makeSystemRandom()), m_clock(makeSystemClock()),
      m_launcher(makeSystemProcessLauncher()), m_printer(makeSystemPrinter()),
      m_media(makeSystemMediaControl()), m_platform{*m_dialogs, *m_random, *m_clock,          *m_launcher,
                                                    *m_printer, *m_media,  systemFileSystem()}
{
}

SystemPlatform::~SystemPlatform() = default;
