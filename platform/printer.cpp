#include "printer.h"

namespace {

// Placeholder until printing lands: reports that nothing was printed.
class NoPrinter : public WindowPrinter
{
public:
    bool printWindow(QWidget*, QString* error) override
    {
        if (error)
            *error = QStringLiteral("Printing is not available.");
        return false;
    }
    bool saveWindowAsPdf(QWidget*, const QString&, QString* error) override { return printWindow(nullptr, error); }
};

} // namespace

std::unique_ptr<WindowPrinter> makeSystemPrinter()
{
    return std::make_unique<NoPrinter>();
}
