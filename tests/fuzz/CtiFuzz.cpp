// What a CTI server may send, however TCP cuts it. The first byte picks text records (even) or binary call records
// (odd); the rest arrives in chunks whose lengths the bytes decide. Nothing may crash, loop, or keep more than its
// bound.
#include "reception/telephony/CtiRecords.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const bool binary = data[0] % 2 == 1;
    const QByteArrayView input(reinterpret_cast<const char*>(data) + 1, qsizetype(size) - 1);
    CtiReader reader;
    for (qsizetype from = 0; from < input.size();) {
        const qsizetype length = std::min<qsizetype>(1 + quint8(input[from]) % 29, input.size() - from);
        const QByteArrayView chunk = input.sliced(from, length);
        from += length;
        if (binary) {
            for (const CtiCall& call : reader.FeedBinary(chunk))
                if (call.number.size() > input.size())
                    std::abort();
        } else {
            for (const CtiRecord& record : reader.FeedText(chunk))
                if (record.command.contains('$') || record.command.contains('#') ||
                    record.fields.join('|').contains(QChar(0)) || record.fields.size() > input.size())
                    std::abort();
        }
        if (reader.PendingSize() > CtiReader::kMaxPending)
            std::abort();
    }
    if (binary)
        reader.FlushBinary();
    return 0;
}
