#pragma once

#include "controls/workspace/View.h"
#include "kit/forms/Fields.h"
#include "kit/lists/ReportList.h"
#include "messaging/notices/TerminalNoticeQueries.h"

#include <QComboBox>

class LayoutItem;

/// The past texts: a drop-down whose edit part the operator may type in. It asks for its entries each time it drops.
class PastTextsCombo : public QComboBox
{
    Q_OBJECT
public:
    PastTextsCombo();
    void showPopup() override;

signals:
    void AboutToDrop();
};

/// Where the operator sends notices to his company's riders' terminals and follows them up: the notice's kind,
/// importance, title and text and the riders it names on the left; the notices still valid or sent in a period, and
/// who has read the one chosen, on the right. The ribbon's screen and the menu's form are this one design; they
/// differ only in where the period and its searches sit and in how the lists are laid out.
class NoticeScreen : public View
{
    Q_OBJECT
public:
    /// What a notice may hold.
    static constexpr int kMaxContent = 1024;

    /// "발송": checks the fields and stores the notice.
    void OnSend();
    /// "기간 조회": the notices sent in the business days of the period.
    void SearchPeriod();
    /// "유효메세지 조회": the notices that have not expired.
    void LoadStillValid();
    void LoadRiders();
    /// The readers of a notice to named riders; a notice of another kind leaves the receipts as they were.
    void OnMessageClick(const ReportHit& hit);
    /// The notice's title into the past-texts field.
    void OnMessageDblClick(const ReportHit& hit);
    void LoadRecentTexts();
    void OnPastTextPick(int index);
    /// The rider choice only for a notice to named riders; a group notice only for a company with the right.
    void OnKindChange();
    /// Every rider takes the tick of "전체 선택".
    void OnSelectAll();

    ChoiceField& KindField() { return m_kind; }
    ChoiceField& ImportanceField() { return m_importance; }
    TextField& TitleField() { return m_title; }
    MemoField& ContentField() { return m_content; }
    PastTextsCombo& PastTexts() { return m_pastTexts; }
    CheckField& SelectAllField() { return m_selectAll; }
    Button& SendButton() { return m_send; }
    ReportList& RiderList() { return m_riders; }
    ReportList& NoticeList() { return m_notices; }
    ReportList& ReceiptList() { return m_receipts; }

protected:
    struct Look
    {
        std::vector<ReportColumn> noticeColumns;
        std::vector<ReportColumn> receiptColumns;
        int noticeListHeight = 215;
        bool hangulForTexts = false;
    };

    NoticeScreen();
    /// The layout around `periodRow`, which stands above the rest (empty for none); then the riders and the notices
    /// still valid. Each screen calls it once it has made its own controls.
    void SetUp(const Look& look, const LayoutItem& periodRow);

    /// The first and last business day of the period.
    virtual QDate FirstDay() const = 0;
    virtual QDate LastDay() const = 0;

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FillRiders(bool ticked);

    ChoiceField m_kind;
    ChoiceField m_importance;
    TextField m_title{{.maxLength = 80}};
    MemoField m_content{4};
    PastTextsCombo m_pastTexts;
    CheckField m_selectAll{"전체 선택"};
    Button m_send{"발송"};
    ReportList m_riders;
    ReportList m_notices;
    ReportList m_receipts;
    std::vector<NoticeRider> m_arrRiders;
    bool m_hangulForTexts = false;
};
