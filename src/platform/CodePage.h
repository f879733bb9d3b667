#pragma once

#include <QString>

// The Korean code page (windows-949) that devices, older servers and the SMS length limit count in.

/// A character that the code page lacks becomes "?".
QByteArray WideToAnsi(const QString& text);
QString AnsiToWide(QByteArrayView bytes);
