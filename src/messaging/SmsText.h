#pragma once

#include <QString>

// An SMS holds at most 90 bytes of the Korean code page; there are no long messages.
inline constexpr int kSmsMaxBytes = 90;

/// The length of `text` in the Korean code page.
int SmsBytes(const QString& text);
/// The longest beginning of `text` that fits one SMS. A character never loses half of its bytes.
QString CutToSms(const QString& text);
