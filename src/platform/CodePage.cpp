#include "platform/CodePage.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace {

// "CP949" and "EUC-KR" load too, but corrupt the syllables that only the extended set has, such as 똠.
constexpr char kCodePage[] = "windows-949";

} // namespace

QByteArray WideToAnsi(const QString& text)
{
    return QStringEncoder(kCodePage, QStringConverter::Flag::Stateless).encode(text);
}

QString AnsiToWide(QByteArrayView bytes)
{
    return QStringDecoder(kCodePage, QStringConverter::Flag::Stateless).decode(bytes);
}
