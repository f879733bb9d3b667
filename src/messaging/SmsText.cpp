#include "messaging/SmsText.h"

#include "platform/CodePage.h"

int SmsBytes(const QString& text)
{
    return int(WideToAnsi(text).size());
}

QString CutToSms(const QString& text)
{
    int bytes = 0;
    qsizetype end = 0;
    while (end < text.size()) {
        // A character outside the basic plane is two UTF-16 units, and one "?" in the code page.
        const qsizetype length = text.at(end).isHighSurrogate() && end + 1 < text.size() ? 2 : 1;
        const int width = SmsBytes(text.mid(end, length));
        if (bytes + width > kSmsMaxBytes)
            break;
        bytes += width;
        end += length;
    }
    return text.left(end);
}
