#include "fakeplatform.h"

#include <QWidget>

double FakeRandom::next()
{
    ++m_drawn;
    if (m_at < m_values.size())
        return m_values[m_at++];
    // splitmix64, so that tests past the script still see a spread of values
    std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    return double(z >> 11) * 0x1.0p-53;
}

bool FakePrinter::printWindow(QWidget* window, QString* error)
{
    if (!succeed) {
        if (error)
            *error = failure;
        return false;
    }
    printed.push_back(window->grab().toImage());
    return true;
}

bool FakePrinter::saveWindowAsPdf(QWidget* window, const QString& path, QString*)
{
    pdfs.emplace_back(path, window->grab().toImage());
    return true;
}

std::uint32_t FakeMedia::sendString(const QString& command)
{
    commands << command;
    if (onCommand)
        onCommand(command);
    const QString verb = command.section(u' ', 0, 0);
    return failVerb.value(verb, 0);
}
