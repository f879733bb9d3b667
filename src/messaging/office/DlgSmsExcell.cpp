#include "messaging/office/DlgSmsExcell.h"

#include "controls/lists/ReportItems.h"
#include "core/App.h"
#include "kit/FileChooser.h"
#include "kit/Theme.h"
#include "messaging/BulkSms.h"
#include "messaging/office/NumberList.h"
#include "messaging/office/Workbook.h"

#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QMimeData>

namespace {

struct NumberRow
{
    QString number; ///< as shown and sent
    QString note;
    /// Why the row cannot be sent; empty when it can.
    QString refusal;
};

NumberRow ListedRow(QString number, QString note)
{
    QString refusal = RefusalOfNumber(number);
    return {std::move(number), refusal.isEmpty() ? std::move(note) : "제외: " + refusal, refusal};
}

class CRecordSmsNumber : public RecordOf<NumberRow>
{
public:
    explicit CRecordSmsNumber(const NumberRow& row)
        : RecordOf(row, {CMessageRecordItemCheck(), CMessageRecordItemIndex(), row.number, row.note})
    {
    }

    bool Refused() const { return !Value().refusal.isEmpty(); }

    void GetItemMetrics(const DrawnCell& drawn, ItemMetrics& metrics) const override
    {
        RowMetricsStandard(drawn, metrics);
        if (Refused())
            metrics.text = Bgr(0x0000FF);
    }
};

} // namespace

CDlgSmsExcell::CDlgSmsExcell(QWidget* parent) : Dialog("엑셀파일 문자발송", parent)
{
    SetBackground(Theme::kDialogBackground);
    m_list.SetColumns({{"", 24}, {"No", 60}, ReportColumn{"전화번호", 90}.Fits(kUsualPhone), {"기타", 250}});
    m_list.SetSortable(false);
    m_found.setReadOnly(true);
    m_selected.setReadOnly(true);
    m_refused.setReadOnly(true);
    m_selectAll.OnChange([this] { OnSelectAll(); });
    m_progress.setValue(0);
    SetBody(Column{
        Row{new Button("엑셀파일", [this] { OnPickWorkbook(); }), new Button("삭제", [this] { OnRemoveTicked(); }),
            m_selectAll, Stretch, "검색건", m_found, "제외", m_refused, "선택", m_selected},
        Grow(m_list),
        Column{"엑셀 파일의 A열에 전화번호를 저장해 주십시오.",
               "엑셀 파일의 1행에 제목을 입력해 주세요.(예:전화번호,이름)",
               "클립보드에 전화번호를 저장(ctrl+c) 후 리스트에 추가(ctrl+v)할 수 있습니다.(ctrl+c -> ctrl+v)",
               "발송리스트에서 체크 후 삭제버튼을 눌러면 발송리스트에서 제외 시킬 수 있습니다."},
        Row{Grow(m_progress), m_status}, Row{Stretch, AcceptButton("발송"), RejectButton("닫기")}});
    // Ctrl+V alone: with Shift or Alt it is another key.
    OnKey(QKeySequence(Qt::CTRL | Qt::Key_V), [this] { PasteClipboard(QApplication::clipboard()->mimeData()); });
    resize(520, 600);
}

void CDlgSmsExcell::OnPickWorkbook()
{
    if (const auto path = ChooseFileToOpen({.title = "엑셀파일", .filter = "Excel Files (*.xls *.xlsx)"}, this))
        ReadWorkbookFile(*path);
}

void CDlgSmsExcell::ReadWorkbookFile(const QString& path)
{
    WaitCursor busy;
    QString error;
    // A workbook that can be read replaces the list; one that cannot leaves the list and its count as they were.
    const std::optional<WorksheetColumns> sheet = ReadWorkbook(path, error);
    if (!sheet) {
        ShowError("Database error: " + QFileInfo(path).fileName() + ": " + error);
        return;
    }
    std::vector<RecordPtr> rows;
    for (const auto& [a, b] : sheet->rows) {
        const QString number = NumberOfCell(a);
        NumberRow row = ListedRow(number, sheet->hasSecondColumn ? NoteOfCell(b) : QString());
        if (!row.refusal.isEmpty())
            row.number = ShownRefusedCell(a);
        rows.push_back(std::make_shared<CRecordSmsNumber>(row));
    }
    m_list.SetRecords(std::move(rows));
    m_found.SetValue(m_list.RowCount());
    CountRefused();
}

void CDlgSmsExcell::CountRefused()
{
    m_refused.SetValue(int(std::ranges::count_if(
        m_list.Records(), [](const RecordPtr& row) { return static_cast<const CRecordSmsNumber&>(*row).Refused(); })));
}

void CDlgSmsExcell::Paste(const QString& text)
{
    std::vector<RecordPtr> rows = m_list.Records();
    for (const QString& number : NumbersOfPaste(text, rows.empty()))
        rows.push_back(std::make_shared<CRecordSmsNumber>(ListedRow(number, {})));
    m_list.SetRecords(std::move(rows));
    CountRefused();
}

void CDlgSmsExcell::PasteClipboard(const QMimeData* clipboard)
{
    if (!clipboard) {
        ShowError("클립보드를 여는데 실패했습니다.");
        return;
    }
    Paste(clipboard->text());
}

void CDlgSmsExcell::OnSelectAll()
{
    // A refused row is never ticked with the rest, so the count says what would go out.
    const bool ticked = m_selectAll.Value();
    int selected = 0;
    for (const RecordPtr& row : m_list.Records()) {
        const bool refused = static_cast<const CRecordSmsNumber&>(*row).Refused();
        row->SetTick(0, ticked && !refused);
        selected += ticked && !refused;
    }
    m_list.RefreshAll();
    m_selected.SetValue(selected);
}

void CDlgSmsExcell::OnRemoveTicked()
{
    for (const RecordPtr& row : m_list.Ticked())
        m_list.Remove(row);
    CountRefused();
}

bool CDlgSmsExcell::OnOK()
{
    std::vector<QString> numbers;
    // A refused row stays out even when ticked by hand: its digits alone would make another number.
    for (const auto& row : m_list.Ticked<CRecordSmsNumber>())
        if (!row->Refused() && IsSendableNumber(row->Value().number))
            numbers.push_back(row->Value().number);
    if (numbers.empty()) {
        Say("발송할 자료가 0건입니다.\n발송할 자료를 선택해 주세요");
        return false;
    }
    const BulkSmsResult sent = SendBulkSms(
        numbers,
        {.companyId = theApp.m_nCompanyID, .removeRefusers = true, .progress = &m_progress, .status = &m_status});
    // Only a sending that went out closes the list: after a cancel or a short balance it stays as it was.
    return sent.outcome == BulkSmsOutcome::Sent;
}
