/*
 * Backs the SMS dialogs' message field, its byte counter, the company's saved phrases and the
 * character palette. Typing and palette clicks both end in ApplyByteRule, which cuts the field to
 * one SMS and writes the counter. A picked phrase is cut in the same way but has its own counter
 * text. Saving or deleting a phrase goes through the queries, and the phrase list is then read
 * again from the database.
 */
#include "messaging/SmsEditor.h"

#include "controls/edits/CellChar.h"
#include "core/App.h"
#include "kit/Boxes.h"
#include "messaging/SmsQueries.h"
#include "messaging/SmsText.h"
#include "platform/Format.h"

#include <QGridLayout>
#include <QTextCursor>

namespace {

constexpr int kPaletteColumns = 17;

class CReportRecordHappyList : public RecordOf<SmsPhrase>
{
public:
    explicit CReportRecordHappyList(const SmsPhrase& phrase) : RecordOf(phrase, {phrase.id, phrase.text}) {}
    void GetItemMetrics(const DrawnCell&, ItemMetrics&) const override {}
};

} // namespace

const QString& SmsPaletteCharacters()
{
    // The palette constructor takes this string one QChar at a time, so each character must be a
    // single UTF-16 unit; a surrogate pair would be split over two cells.
    static const QString characters = "§※☆★○●◎◇◆□■△▲▽▼→←↑↓↔◁◀▷▶♤♠♡♥※♧♣⊙◈▣◐◑▒♨▤▥▨▧▦▩☏☎¶☜☞†‡↕↗↙↖↘♩♪♬㈜㏇™℡㏂㏘®【】";
    return characters;
}

SmsEditor::SmsEditor(const Texts& texts) : m_texts(texts)
{
    QFont fixed("Fixedsys", 12);
    fixed.setStyleHint(QFont::TypeWriter);
    m_message.setFont(fixed);
    SetFieldLabel(m_message, "SMS 내용");
    m_message.OnChange([this] { ApplyByteRule(); });

    m_phrases.SetColumns({{"번호", 40}, {"내용", 160}});
    m_phrases.SetMultipleSelection(false);
    connect(&m_phrases, &ReportList::Clicked, this, [this](const ReportHit& hit) { PickPhrase(hit); });

    auto* grid = new QGridLayout(&m_palette);
    grid->setSpacing(2);
    grid->setContentsMargins(4, 4, 4, 4);
    const QString& characters = SmsPaletteCharacters();
    for (int i = 0; i < characters.size(); ++i) {
        auto* cell = new CCellChar(characters.at(i));
        // Fills row by row: index 16 ends row 0, index 17 starts row 1, and the last, 67, lands in
        // row 3, column 16. Adding a cell to the grid also makes m_palette its parent, which then
        // owns it.
        grid->addWidget(cell, i / kPaletteColumns, i % kPaletteColumns);
        connect(cell, &CCellChar::Picked, this, [this](QChar character) { Insert(character); });
    }

    m_save.OnClick([this] { SavePhrase(); });
    m_delete.OnClick([this] { DeletePhrase(); });
}

// The count is the caller's and is shown as given. It is set after the text, so it replaces
// whatever the change handler may have written.
void SmsEditor::Preset(const QString& message, int bytes)
{
    m_message.SetValue(message);
    m_counter.setText(Format("%d", bytes));
}

// Longer texts are cut, and the count shows what the text had before, so the operator sees how much was lost.
void SmsEditor::ApplyByteRule()
{
    const QString message = m_message.Value();
    const int bytes = SmsBytes(message);
    if (bytes > kSmsMaxBytes)
        m_message.SetValue(CutToSms(message));
    // Written last and from the count taken before the cut, so it stands even if SetValue runs
    // this handler again with the shortened text.
    m_counter.setText(Format(m_texts.counter, bytes));
}

void SmsEditor::LoadPhrases()
{
    m_phrases.Fill<CReportRecordHappyList>(LoadSmsPhrases(theApp.m_nCompanyID));
}

void SmsEditor::SavePhrase()
{
    if (!CheckFields(m_message))
        return;
    const QString message = m_message.Value().trimmed();
    // The field check sees the untrimmed text, so a message of blanks can still arrive here as
    // empty.
    if (message.isEmpty()) {
        Say(m_texts.nothingToSave, "알림");
    } else if (AddSmsPhrase(theApp.m_nCompanyID, message).value_or(0) > 0) {
        Say("메시지 내용이 추가 되었습니다", "확인");
    } else {
        ShowError("메시지 저장에 실패 했습니다", "오류");
    }
    LoadPhrases();
}

void SmsEditor::DeletePhrase()
{
    const auto selection = m_phrases.Selection<CReportRecordHappyList>();
    if (selection.size() != 1)
        return;
    // An id of 0, the default of SmsPhrase, or below names no stored phrase, so it gets a message
    // instead of a delete call.
    const int id = selection.front()->Value().id;
    if (id <= 0) {
        Say("선택된 메시지가 없습니다. 메시지를 선택후 다시 시도하세요", "알림");
    } else {
        if (!Confirm(Format("저장된 메시지(%d)를 삭제 하시겠습니까?", id), "확인"))
            return;
        if (DeleteSmsPhrase(id).value_or(0) > 0)
            Say("선택한 메시지가 삭제 되었습니다", "확인");
        else
            ShowError("메시지를 삭제하지 못했습니다.", "오류");
    }
    LoadPhrases();
}

void SmsEditor::PickPhrase(const ReportHit& hit)
{
    const auto phrase = hit.As<CReportRecordHappyList>();
    if (!phrase)
        return;
    const QString& text = phrase->Value().text;
    // The counter measures the whole phrase, not what was kept: 50 Hangul syllables count as 100
    // bytes, while the field receives the first 45, which make 90.
    m_message.SetValue(CutToSms(text));
    m_counter.setText(Format(m_texts.pickCounter, SmsBytes(text)));
}

void SmsEditor::Insert(QChar character)
{
    m_message.setFocus();
    // textCursor() returns a copy: inserting through it changes the document, replacing any
    // selected text, but the visible caret follows reliably once the cursor is set back.
    QTextCursor cursor = m_message.textCursor();
    cursor.insertText(character);
    m_message.setTextCursor(cursor);
    ApplyByteRule();
}
