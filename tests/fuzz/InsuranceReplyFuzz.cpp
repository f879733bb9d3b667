// What the insurer's relay may answer, cut anywhere: its text is what comes before the first NUL, in the Korean code
// page, and never longer than the bytes it came from.
#include "riders/insurance/InsuranceRelay.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray reply(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString text = InsuranceRelayReplyText(reply);
    if (text.size() > reply.size() || text.contains(QChar(0)))
        std::abort();
    return 0;
}
