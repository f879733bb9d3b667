// What a caller-ID box may send, as the desk reads it. The first byte picks the device kind (kinds beyond the four
// too); the rest arrives in chunks whose lengths the bytes themselves decide. Nothing may crash, loop, or keep more
// than its bound, and a number is never longer than what came.
#include "reception/telephony/CallerIdParser.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const int kind = data[0] % 8;
    const QByteArrayView input(reinterpret_cast<const char*>(data) + 1, qsizetype(size) - 1);
    CallerIdParser parser;
    QDateTime at{{2026, 3, 2}, {12, 0}};
    for (qsizetype from = 0; from < input.size();) {
        const qsizetype length = std::min<qsizetype>(1 + quint8(input[from]) % 17, input.size() - from);
        const QByteArrayView chunk = input.sliced(from, length);
        from += length;
        at = at.addSecs(quint8(chunk[0]) % 7);
        for (const CallerIdNumber& found : parser.Feed(chunk, kind, at))
            if (found.number.size() > input.size() || found.number.contains(QChar(0)) || found.line < 0 ||
                found.line > 4)
                std::abort();
        if (parser.Pending().size() > CallerIdParser::kMaxPending)
            std::abort();
    }
    return 0;
}
