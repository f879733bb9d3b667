// What the upload server may answer: a result comes only from a reply of exactly three words whose first and last
// are the marker; anything else is a bad reply, never a result read from beyond the bytes.
#include "core/Upload.h"

#include <QtEndian>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray reply(reinterpret_cast<const char*>(data), qsizetype(size));
    const int result = UploadResultOf(reply);
    const bool wellFormed =
        size == 12 && qFromLittleEndian<qint32>(data) == 0xFAFE && qFromLittleEndian<qint32>(data + 8) == 0xFAFE;
    if (wellFormed ? result != qFromLittleEndian<qint32>(data + 4) : result != kUploadBadReply)
        std::abort();
    return 0;
}
