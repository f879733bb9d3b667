/*
 * Lists one person's complaints and lets the user add, change and delete them, while derived
 * classes supply the storage calls and the rows. Loading and saving first ask the owner for the
 * current person, which also drops a pick made for somebody else. After a successful save or
 * delete the list is loaded again.
 */
#include "riders/ComplaintsDialog.h"

#include "kit/Theme.h"

ComplaintRow::ComplaintRow(const Complaint& complaint)
    : RecordOf(complaint, {complaint.registeredAt.toString("yyyy-MM-dd"), complaint.registrant, complaint.text})
{
}

void ComplaintRow::GetItemMetrics(const DrawnCell& drawn, ItemMetrics& metrics) const
{
    RowMetricsLight(drawn, metrics);
}

namespace {

void Fail(const QString& text)
{
    ShowBox({.text = text, .title = "에러", .icon = Box::Icon::Error});
}

} // namespace

ComplaintsDialog::ComplaintsDialog(const QString& name, const QString& caption, bool keepsPick, QWidget* parent)
    : Dialog(name, parent), m_caption(caption), m_keepsPick(keepsPick)
{
    SetBackground(Bgr(0xFEF7ED));
    m_list.SetColumns({ReportColumn{"등록일자", 55, Qt::AlignLeft, true, Qt::AlignCenter}.Fits("0000-00-00"),
                       ReportColumn{"등록자", 35, Qt::AlignLeft, true, Qt::AlignCenter}.Fits("manager"),
                       {"민원내용", 300, Qt::AlignLeft, true, Qt::AlignCenter}});
    m_list.SetFitToWidth(true);
    const auto button = [this](const QString& text, void (ComplaintsDialog::*handler)()) {
        auto* made = new QPushButton(text);
        // In a QDialog a push button is auto-default unless told otherwise, and Enter could then
        // press it.
        made->setAutoDefault(false);
        connect(made, &QPushButton::clicked, this, handler);
        return made;
    };
    SetBody(Column{m_list, Form{{"민원입력", m_text}},
                   Row{Stretch, button("등록", &ComplaintsDialog::Add), button("수정", &ComplaintsDialog::Change),
                       button("삭제", &ComplaintsDialog::Remove), RejectButton("닫기")}});
}

ComplaintsDialog::Subject ComplaintsDialog::CurrentSubject()
{
    // Without a function from the owner the subject has id 0 and an empty label. The shown id
    // starts unset, so even that first subject counts as a change and sets the title.
    const Subject subject = m_subject ? m_subject() : Subject{};
    // Two new callers share the id 0, so the label tells them apart.
    if (m_shownSubject != subject.id || m_shownLabel != subject.label) {
        m_shownSubject = subject.id;
        m_shownLabel = subject.label;
        m_pickedId = 0;
        setWindowTitle(m_caption.arg(subject.label));
    }
    return subject;
}

void ComplaintsDialog::LoadComplaints()
{
    // Cleared before loading, so a failed load leaves an empty list and not the previous person's
    // complaints.
    m_list.Clear();
    const Subject subject = CurrentSubject();
    if (const auto complaints = Load(subject.id)) {
        std::vector<RecordPtr> rows;
        rows.reserve(complaints->size());
        for (const Complaint& complaint : *complaints)
            rows.push_back(MakeRow(complaint));
        m_list.SetRecords(std::move(rows));
    }
}

bool ComplaintsDialog::SaveText(int complaintId, const QString& emptyMessage)
{
    if (!CheckFields(m_text))
        return false;
    if (m_text.Value().isEmpty()) {
        Fail(emptyMessage);
        m_text.setFocus();
        return false;
    }
    // Has to run before the comparison below, as it resets the pick when the person has changed.
    // If 12 was picked for the person before, the pick is now 0, the two differ, and the text is
    // saved as a new complaint of the current person.
    const Subject subject = CurrentSubject();
    // A change of person since the pick leaves nothing picked.
    if (complaintId != 0 && complaintId != m_pickedId)
        complaintId = 0;
    const std::optional<int> result = Save(complaintId, subject.id, m_text.Value());
    // An answer of 0 or less is a failure just like a call that did not run. The typed text is
    // kept in both cases, so the user can try again.
    if (!result || *result <= 0) {
        Fail("오류가 발생 했습니다.");
        return false;
    }
    LoadComplaints();
    m_text.SetValue({});
    return true;
}

void ComplaintsDialog::Add()
{
    SaveText(0, "민원내용을 입력하세요");
}

void ComplaintsDialog::Change()
{
    const auto selected = m_list.Selected<ComplaintRow>();
    // With m_keepsPick set, the earlier pick is used when no row is selected; if that is 0, the
    // text is added as a new complaint.
    if (!selected && !m_keepsPick)
        return;
    if (selected)
        m_pickedId = selected->Value().complaintId;
    // The id is passed by value, which lets SaveText compare it with a pick reset in the meantime.
    // A failed save keeps the pick for another try, unless the person changed.
    if (SaveText(m_pickedId, " 민원내용을 입력하세요"))
        m_pickedId = 0;
}

void ComplaintsDialog::Remove()
{
    // Deleting needs a selected row and does not fall back on the remembered pick.
    const auto selected = m_list.Selected<ComplaintRow>();
    if (!selected) {
        Fail("삭제할려는 민원내용을 선택하세요");
        return;
    }
    const std::optional<int> result = Delete(selected->Value().complaintId);
    if (!result || *result <= 0) {
        Fail("오류가 발생 했습니다.");
        return;
    }
    LoadComplaints();
}

bool ComplaintsDialog::OnCancel()
{
    m_text.SetValue({});
    emit Closed();
    return true;
}
