/*
 * Finds typed text whose last character may be an unfinished syllable. Everything before that
 * character must stand in the text exactly; the last one is then tested against the next position
 * by arithmetic on the Unicode order of syllables, where finals vary fastest, then vowels, then
 * initials.
 */
#include "controls/edits/HangulMatch.h"

namespace {

constexpr int kLongestCompared = 254;
constexpr int kFirstSyllable = u'가';
constexpr int kPerVowel = 28;
constexpr int kPerInitial = 588;

constexpr QStringView kInitials = u"ㄱㄲㄴㄷㄸㄹㅁㅂㅃㅅㅆㅇㅈㅉㅊㅋㅌㅍㅎ";
constexpr QStringView kVowels = u"ㅏㅐㅑㅒㅓㅔㅕㅖㅗㅘㅙㅚㅛㅜㅝㅞㅟㅠㅡㅢㅣ";
constexpr QStringView kFinals = u" ㄱㄲㄳㄴㄵㄶㄷㄹㄺㄻㄼㄽㄾㄿㅀㅁㅂㅄㅅㅆㅇㅈㅊㅋㅌㅍㅎ";
// For each final: what stays when a vowel follows, and what moves on to the next syllable.
constexpr QStringView kStays = u"   ㄱ ㄴㄴ  ㄹㄹㄹㄹㄹㄹㄹ  ㅂ         ";
constexpr QStringView kMoves = u" ㄱㄲㅅㄴㅈㅎㄷㄹㄱㅁㅂㅅㅌㅍㅎㅁㅂㅅㅅㅆㅇㅈㅊㅋㅌㅍㅎ";
static_assert(kFinals.size() == kPerVowel && kStays.size() == kPerVowel && kMoves.size() == kPerVowel);

bool IsSyllable(QChar character)
{
    return character >= u'가' && character <= u'힣';
}

bool IsLetter(QChar character)
{
    return character >= u'ㄱ' && character <= u'ㅣ';
}

int FinalOf(QChar syllable)
{
    return (syllable.unicode() - kFirstSyllable) % kPerVowel;
}

/// How many further syllables one more key can make of this one.
int CompoundSpan(QChar syllable)
{
    // Counts the compound finals that directly follow a simple one in the table: ㄱ is followed by
    // ㄲ and ㄳ, so 2.
    switch (kFinals[FinalOf(syllable)].unicode()) {
    case u'ㄱ':
    case u'ㄴ': return 2;
    case u'ㄹ': return 7;
    case u'ㅂ': return 1;
    case u' ': break;
    default: return 0;
    }
    const QChar vowel = kVowels[(syllable.unicode() - kFirstSyllable) % kPerInitial / kPerVowel];
    // ㅗ and ㅜ are each followed by three compounds, as ㅘ, ㅙ and ㅚ, with 28 syllables apiece.
    if (vowel == u'ㅗ' || vowel == u'ㅜ')
        return 3 * kPerVowel;
    return vowel == u'ㅡ' ? kPerVowel : 0;
}

} // namespace

int FindWithHangulTail(QStringView text, QStringView typed)
{
    text = text.left(kLongestCompared);
    typed = typed.left(kLongestCompared);
    if (typed.isEmpty() || !(IsLetter(typed.back()) || IsSyllable(typed.back())))
        return int(text.indexOf(typed));

    const QStringView head = typed.chopped(1);
    const int start = head.isEmpty() ? 0 : int(text.indexOf(head));
    const QChar last = typed.back();
    // An initial alone covers its 588 syllables, an open syllable its 28 finals, a closed one just
    // itself. For 우 that is 28, plus 84 for compounds, and 울 lies 8 on.
    const int span = IsLetter(last) ? kPerInitial : FinalOf(last) == 0 ? kPerVowel : 1;
    return start >= 0 && MatchHangulTail(text, JamoInitialToSyllable(last), start + int(head.size()), span) ? start
                                                                                                            : -1;
}

bool MatchHangulTail(QStringView text, QChar syllable, int position, int span)
{
    if (!IsSyllable(syllable) || position < 0 || position >= text.size())
        return false;
    const int distance = text[position].unicode() - syllable.unicode();
    if (distance >= 0 && distance < span + CompoundSpan(syllable))
        return true;

    const int final = FinalOf(syllable);
    if (final == 0 || position + 1 >= text.size() || !IsSyllable(text[position + 1]))
        return false;
    const QChar nextInitial = kInitials[(text[position + 1].unicode() - kFirstSyllable) / kPerInitial];
    // For 닭 against 달고, ㄹ stays: 8 - 9 = -1 is the distance from 닭 to 달, and the ㄱ that moves on
    // begins 고.
    return distance == kFinals.indexOf(kStays[final]) - final && nextInitial == kMoves[final];
}

QChar JamoInitialToSyllable(QChar letter)
{
    const int index = int(kInitials.indexOf(letter));
    return index < 0 ? letter : QChar(kFirstSyllable + kPerInitial * index);
}
