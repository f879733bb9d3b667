#pragma once

#include "kit/forms/Fields.h"
#include "kit/forms/Layout.h"
#include "kit/lists/ReportList.h"

#include <QWidget>

class CCellChar;

/// The message of an SMS as both SMS dialogs write it: a field that holds one SMS with its byte count, the company's
/// saved phrases and a palette of special characters.
class SmsEditor : public QObject
{
    Q_OBJECT
public:
    struct Texts
    {
        const char* counter;     ///< the count while typing
        const char* pickCounter; ///< the count after picking a phrase
        const char* nothingToSave;
    };

    explicit SmsEditor(const Texts& texts);

    MemoField& Message() { return m_message; }
    Label& Counter() { return m_counter; }
    ReportList& Phrases() { return m_phrases; }
    QWidget& Palette() { return m_palette; }
    Button& SaveButton() { return m_save; }
    Button& DeleteButton() { return m_delete; }

    /// Shows a message given by the caller, with its byte count.
    void Preset(const QString& message, int bytes);
    void LoadPhrases();

private:
    void ApplyByteRule();
    void SaveStatus();
    void SavePhrase();
    void DeletePhrase();
    void PickPhrase(const ReportHit& hit);
    void Insert(QChar character);

    Texts m_texts;
    MemoField m_message{4, 90};
    Label m_counter{"0 Byte"};
    ReportList m_phrases;
    QWidget m_palette;
    Button m_save{"문구 저장"};
    Button m_delete{"문구 삭제"};
};

/// The 68 characters of the palette, in their order.
const QString& SmsPaletteCharacters();
