#pragma once

#include <QString>

// The last character typed may be a syllable in the making. It matches every syllable it could still become.

/// Where `typed` stands in `text`, or -1. A lone Hangul character is compared with the first character only.
int FindWithHangulTail(QStringView text, QStringView typed);

/// Whether `syllable` can still become what stands at `position`: one of the `span` syllables from it on, one with a
/// compound vowel or final, or two syllables that share its final consonant out (각 as in 가격).
bool MatchHangulTail(QStringView text, QChar syllable, int position, int span);

/// 가 for ㄱ, 나 for ㄴ; any letter that begins no syllable stays as it is.
QChar JamoInitialToSyllable(QChar letter);
