/*
 * Searches companies by name within a fixed kind and hands the picked one to the opener. The list
 * is filled by Search(); a double click or Enter on a row leads to Pick(), which stores the id and
 * kind and closes the dialog. The accept button only searches until something has been picked.
 */
#include "companies/find/DlgFindCompany.h"

#include "core/App.h"
#include "core/Formatters.h"
#include "core/Labels.h"

#include <QAbstractItemView>
#include <QKeyEvent>

namespace {

class CRecordReportFindCompany : public RecordOf<FoundCompany>
{
public:
    // Kinds count from 1 and the captions from 0, so a row needs a kind of at least 1.
    explicit CRecordReportFindCompany(const FoundCompany& company)
        : RecordOf(company, {company.name, g_strOrgKind[company.kind - 1], FormatPhone(company.phone)})
    {
    }
    qint64 Key() const override { return Value().companyId; }
};

const QStringList kKinds{"회사", "상황실", "콜센타", "본사", "지부", "지사"};

} // namespace

int FixedSearchKind(int orgLevel)
{
    // "전체", then the kinds from the company's own level down; the fifth entry is the fixed one.
    const int first = std::max(orgLevel, 1);
    // 전체 is the first entry, so the fifth lies three kinds after the first one. Level 2 gives 5;
    // level 4 gives 7, which is past the last kind, so the result is -1.
    const int fifth = first + 3;
    return fifth <= 6 ? fifth : -1;
}

CDlgFindCompany::CDlgFindCompany(QWidget* parent) : Dialog("회사 검색", parent)
{
    SetBackground(Theme::kDialogBackground);
    const int level = static_cast<int>(theApp.m_nOrgLevel);
    m_kind.Add("전체", 0);
    for (int kind = std::max(level, 1); kind <= 6; ++kind)
        m_kind.Add(kKinds[kind - 1], kind);
    // No entry has the value -1, so the lower levels are left with no kind chosen.
    if (!m_kind.SetValue(FixedSearchKind(level)))
        m_kind.setCurrentIndex(-1);
    m_kind.setEnabled(false);

    m_list.SetColumns({{"회사명", 120, Qt::AlignRight}, {"구분", 60}, {"전화번호", 120}});
    m_list.SetFitToWidth(true);
    m_list.SetMetrics(theApp.m_fontApp, theApp.ListRowHeight());
    m_list.View().installEventFilter(this);
    connect(&m_list, &ReportList::DoubleClicked, this, [this](const ReportHit& hit) {
        if (const auto row = hit.As<CRecordReportFindCompany>())
            Pick(row->Value());
    });
    SetBody(Column{Form{{"회사구분", m_kind, "회사명", m_name}}, m_list,
                   Row{Stretch, AcceptButton("검색"), RejectButton("취소")}});
    resize(420, 360);
}

void CDlgFindCompany::Search()
{
    // Cleared first, so that a failed search doesn't leave the rows of the one before.
    m_list.Clear();
    if (const auto found = FindCompanies(m_kind.Value(), m_name.Value()))
        m_list.Fill<CRecordReportFindCompany>(*found);
}

void CDlgFindCompany::Pick(const FoundCompany& company)
{
    m_nCompanyID = company.companyId;
    m_nKind = company.kind;
    // Set before accept(), because OnOK() lets the dialog end only with this flag up.
    m_picked = true;
    accept();
}

bool CDlgFindCompany::OnOK()
{
    // 검색 is the default button: Enter in the name searches, and only a pick ends the dialog.
    if (m_picked)
        return true;
    if (CheckFields(m_name))
        Search();
    return false;
}

bool CDlgFindCompany::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &m_list.View() && event->type() == QEvent::KeyPress && IsEnterKey(*static_cast<QKeyEvent*>(event))) {
        if (const auto row = m_list.Selected<CRecordReportFindCompany>())
            Pick(row->Value());
        // Enter is swallowed even with no row selected; passed on, it could reach the default
        // button and search again.
        return true;
    }
    return Dialog::eventFilter(watched, event);
}
