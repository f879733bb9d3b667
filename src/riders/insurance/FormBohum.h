#pragma once

#include "controls/lists/QWListCtrl.h"
#include "controls/workspace/View.h"
#include "kit/forms/Fields.h"
#include "riders/insurance/InsuranceQueries.h"

#include <QPointer>

class CDlgRiderBohum;

/// The commands that the rider tab's buttons send to the insurance screen while it is on display.
namespace InsuranceCommand {

inline constexpr CommandId Search = 336;
inline constexpr CommandId Restrict = 430;
inline constexpr CommandId Unrestrict = 437;
inline constexpr CommandId ExportExcel = 459;
inline constexpr CommandId Inquiry = 939;
inline constexpr CommandId Applications = 566;
inline constexpr CommandId Deposits = 1246;

} // namespace InsuranceCommand

/// 보험관리: the riders of the call group with their insurance, by in-group, working state, kind, insured and number.
/// A rider's record opens on a double click; the riders selected are restricted or released; the list goes to Excel;
/// a rider's standing at the insurer and the premiums paid open from here.
class CFormBohum : public View
{
    Q_OBJECT
public:
    static constexpr int kViewId = 701;

    CFormBohum();
    ~CFormBohum() override;

    void OnShowView() override;
    void OnSearch();

    const CQWListCtrl& List() const { return m_list; }
    TextField& NumberBox() { return m_number; }

protected:
    /// Enter on the list opens the selected rider's record, as a double click does.
    void keyPressEvent(QKeyEvent* event) override;

private:
    InsuranceFilter Filter() const;
    void OpenRecord(const RecordPtr& record);
    void SetRestricted(bool restricted);
    void OnExportExcel();
    void OnInquiry();
    void OnDeposits();

    ChoiceField m_state{{"근무기사", "잠긴기사", "퇴사기사", "전체기사"}};
    ChoiceField m_group;
    /// The kinds by their place after 전체, 미정 first, as the search takes them.
    ChoiceField m_kind{{"전체", "미정", "단체", "동부", "엘지", "삼성", "쌍용", "제일", "삼성T"}};
    ChoiceField m_insured{{"전체", "미가입", "가입"}};
    ChoiceField m_side{{"전체", "자사", "타사"}};
    TextField m_number{{.maxLength = 6, .digitsOnly = true}};
    CQWListCtrl m_list{CQWListCtrl::kInsuranceForm};
    QPointer<CDlgRiderBohum> m_inquiry;
};
