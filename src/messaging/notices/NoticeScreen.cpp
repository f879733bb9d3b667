/*
 * Runs the whole notice screen: SetUp fills the choices, connects the controls, builds the layout
 * and loads the first data. OnSend gathers the fields into one notice, stores it and reloads the
 * valid notices. Both searches fill the same notice list, and choosing a row there loads its
 * receipts. The riders stay in m_arrRiders, from which the rider list is rebuilt whenever its
 * ticks are set as a whole.
 */
#include "messaging/notices/NoticeScreen.h"

#include "core/App.h"
#include "kit/Boxes.h"
#include "kit/forms/Dialog.h"
#include "kit/forms/Layout.h"
#include "messaging/notices/NoticeRows.h"
#include "platform/InputMethod.h"

#include <QEvent>
#include <QLineEdit>

namespace {

// The kinds that every company may choose; the call group's areas follow for a company with the group right.
constexpr int kFormKinds = 6;

} // namespace

PastTextsCombo::PastTextsCombo()
{
    setEditable(true);
    // Without this, pressing Enter in the edit part would add the typed text to the entries.
    setInsertPolicy(QComboBox::NoInsert);
    setMaxVisibleItems(20);
}

void PastTextsCombo::showPopup()
{
    // The signal goes out before the base class opens the popup, so the slot has refilled the
    // entries by the time they are shown.
    emit AboutToDrop();
    QComboBox::showPopup();
}

NoticeScreen::NoticeScreen() = default;

void NoticeScreen::SetUp(const Look& look, const LayoutItem& periodRow)
{
    // The combo's value is cast straight to TerminalNoticeKind, so the shorter list has to be a
    // beginning of the full one, not a selection from it.
    QStringList kinds = NoticeKindLabels().mid(0, kFormKinds);
    if (theApp.CompanyMaySendGroupNotices())
        kinds = NoticeKindLabels();
    m_kind.SetItems(kinds);
    m_kind.SetValue(int(TerminalNoticeKind::Riders));
    m_importance.SetItems(ImportanceLabels());
    m_importance.SetValue(int(NoticeImportance::Normal));
    // However the kind changed, by mouse, key or program, the send and the rider choice follow it.
    connect(&m_kind, &QComboBox::currentIndexChanged, this, &NoticeScreen::OnKindChange);
    m_selectAll.OnChange([this] { OnSelectAll(); });
    m_send.OnClick([this] { OnSend(); });
    connect(&m_pastTexts, &PastTextsCombo::AboutToDrop, this, &NoticeScreen::LoadRecentTexts);
    // `activated` fires on the operator's choice and not on changes made by the program, so
    // refilling the entries cannot overwrite the content field.
    connect(&m_pastTexts, qOverload<int>(&QComboBox::activated), this, &NoticeScreen::OnPastTextPick);

    m_hangulForTexts = look.hangulForTexts;
    m_title.installEventFilter(this);
    m_content.installEventFilter(this);

    m_riders.SetColumns({{"", 20, Qt::AlignCenter}, {"번호", 55, Qt::AlignRight}, {"기사명", 80}, {"상태", 40}});
    m_riders.SetFitToWidth(true);
    m_riders.SetMultipleSelection(false);
    m_notices.SetColumns(look.noticeColumns);
    m_notices.SetMultipleSelection(false);
    m_receipts.SetColumns(look.receiptColumns);
    connect(&m_notices, &ReportList::Clicked, this, &NoticeScreen::OnMessageClick);
    // Moving through the list by key loads the receipts just as a click does.
    connect(&m_notices, &ReportList::KeyedTo, this, &NoticeScreen::OnMessageClick);
    m_notices.SetEnterOpensRow(true);
    connect(&m_notices, &ReportList::DoubleClicked, this, &NoticeScreen::OnMessageDblClick);

    Column{periodRow,
           Row{Width(Form{{"구  분", m_kind}, {"중요도", m_importance}, {"", m_selectAll}}, 200),
               Grow(Form{{"제  목", m_title}, {"과거내역", m_pastTexts}}),
               Grow(Form{{"내  용", Height(m_content, m_content.sizeHint().height())}}, 2), Column{m_send, Stretch}},
           Row{Width(m_riders, 200), Grow(Column{Height(m_notices, look.noticeListHeight), Grow(m_receipts)}, 1)}}
        .Fill(*this);

    // The kind was set before its signal was connected, so the first enabled state has to be
    // applied by hand.
    OnKindChange();
    LoadRiders();
    LoadStillValid();
}

bool NoticeScreen::eventFilter(QObject* watched, QEvent* event)
{
    // Titles and texts are Korean: the view turns Hangul on for them, the operator need not.
    if (m_hangulForTexts && event->type() == QEvent::FocusIn && (watched == &m_title || watched == &m_content))
        InputMethod::SwitchToHangul();
    // The event is passed on after the input switch, so the field still gets its focus.
    return View::eventFilter(watched, event);
}

void NoticeScreen::LoadRiders()
{
    m_arrRiders = LoadNoticeRiders(theApp.m_nCompanyID);
    FillRiders(false);
}

// Builds every row anew from m_arrRiders with the same tick, so ticks set one by one are lost.
void NoticeScreen::FillRiders(bool ticked)
{
    std::vector<RecordPtr> rows;
    for (size_t i = 0; i < m_arrRiders.size(); ++i)
        rows.push_back(std::make_shared<CRecordGongjiRiderList>(int(i) + 1, m_arrRiders[i], ticked));
    m_riders.SetRecords(std::move(rows));
}

void NoticeScreen::OnSelectAll()
{
    FillRiders(m_selectAll.Value());
}

void NoticeScreen::OnKindChange()
{
    const auto kind = static_cast<TerminalNoticeKind>(m_kind.Value());
    const bool namesRiders = kind == TerminalNoticeKind::Riders;
    m_selectAll.setEnabled(namesRiders);
    m_riders.setEnabled(namesRiders);
    // The area kinds need no test here, because SetUp leaves them out for a company without the
    // group right.
    m_send.setEnabled(kind != TerminalNoticeKind::WholeGroup || theApp.CompanyMaySendGroupNotices());
}

void NoticeScreen::OnSend()
{
    // Completes a Hangul syllable still being composed; otherwise the fields read below could lack
    // the last character.
    InputMethod::Commit();
    TerminalNotice notice{.kind = static_cast<TerminalNoticeKind>(m_kind.Value()),
                          .importance = static_cast<NoticeImportance>(m_importance.Value()),
                          .title = m_title.Value(),
                          .content = m_content.Value()};
    if (notice.title.isEmpty()) {
        Refuse(m_title, "제목을 입력하세요!");
        return;
    }
    // Ticks count for this kind alone. They may still stand in the disabled list after a change of
    // kind, and are then left out of the notice.
    if (notice.kind == TerminalNoticeKind::Riders) {
        for (const auto& row : m_riders.Ticked<CRecordGongjiRiderList>())
            notice.riderIds.push_back(row->m_nRiderID);
        if (notice.riderIds.empty()) {
            Say("기사를 선택해 주세요");
            return;
        }
    }
    if (notice.content.isEmpty()) {
        Refuse(m_content, "공지사항 내용을 입력해 주세요.");
        return;
    }
    // Counts UTF-16 units, not bytes: 1024 pass and 1025 are refused.
    if (notice.content.size() > kMaxContent) {
        Refuse(m_content, "공지사항 내용이 너무 깁니다. 줄여 주세요.");
        return;
    }

    const auto sent = SendTerminalNotice(notice);
    // Leaves the fields and ticks as they are, so the operator can try again without entering them
    // anew.
    if (!sent)
        return;
    // A notice to named riders counts its recipient rows; any other shows what the procedure answered.
    if (sent->noticeId > 0)
        Say(QString("%1 건이 발송되었습니다.")
                .arg(notice.kind == TerminalNoticeKind::Riders ? sent->recipients : sent->noticeId));
    // Puts the ticks back to the state of the select-all box: none when it is off, every rider
    // when it is on. Title and content stay in their fields.
    OnSelectAll();
    LoadStillValid();
}

void NoticeScreen::LoadStillValid()
{
    m_notices.Clear();
    std::vector<RecordPtr> rows;
    int position = 0;
    for (const SentNoticeRow& notice : LoadValidNotices(theApp.m_nCompanyID))
        rows.push_back(std::make_shared<CRecordPdaMsgStill>(++position, notice));
    m_notices.SetRecords(std::move(rows));
}

void NoticeScreen::SearchPeriod()
{
    m_notices.Clear();
    std::vector<RecordPtr> rows;
    int position = 0;
    // The range ends where the day after the last one starts. With the same day in both fields it
    // therefore spans one full business day instead of nothing.
    for (const SentNoticeRow& notice :
         LoadNoticesSent(theApp.m_nCompanyID, BusinessDayStart(FirstDay()), BusinessDayStart(LastDay().addDays(1))))
        rows.push_back(std::make_shared<CRecordPdaMsgStill>(++position, notice));
    m_notices.SetRecords(std::move(rows));
}

void NoticeScreen::OnMessageClick(const ReportHit& hit)
{
    const auto row = hit.As<CRecordPdaMsgStill>();
    if (!row || row->m_nCount == 0)
        return;
    m_receipts.Clear();
    std::vector<RecordPtr> rows;
    int position = 0;
    for (const NoticeReceipt& receipt : LoadNoticeReceipts(row->m_nMessageID))
        rows.push_back(std::make_shared<CRecordPdaResult>(++position, receipt));
    m_receipts.SetRecords(std::move(rows));
}

void NoticeScreen::OnMessageDblClick(const ReportHit& hit)
{
    if (const auto row = hit.As<CRecordPdaMsgStill>())
        m_pastTexts.setEditText(row->m_strTitle);
}

void NoticeScreen::LoadRecentTexts()
{
    // clear() also empties the edit part, so the typed text is kept aside first.
    const QString typed = m_pastTexts.currentText();
    m_pastTexts.clear();
    // Cut to the limit that OnSend checks, so a picked text is never refused for its length.
    for (const QString& text : LoadRecentNoticeTexts(theApp.m_nCompanyID))
        m_pastTexts.addItem(text.left(kMaxContent));
    // Adding to an empty combo selects the first entry and puts it in the edit part. The selection
    // is undone first, and the typed text restored after it, since dropping the selection empties
    // the edit part again.
    m_pastTexts.setCurrentIndex(-1);
    m_pastTexts.setEditText(typed);
}

void NoticeScreen::OnPastTextPick(int index)
{
    if (index >= 0)
        m_content.SetValue(m_pastTexts.itemText(index));
}
