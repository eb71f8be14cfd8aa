#include "mci.h"

namespace {

// Placeholder until sound lands: every command fails.
class NoMediaControl : public MediaControl
{
public:
    std::uint32_t sendString(const QByteArray&) override { return 1; }
    QString errorText(std::uint32_t) const override { return QStringLiteral("Sound is not available."); }
};

} // namespace

std::unique_ptr<MediaControl> makeSystemMediaControl()
{
    return std::make_unique<NoMediaControl>();
}
