/*
 * Takes a score and memo for one rider and closes as accepted only once the server reports them
 * saved.
 */
#include "riders/logs/DlgRiderScore.h"

#include "kit/Theme.h"
#include "riders/logs/RiderLogQueries.h"

CDlgRiderScore::CDlgRiderScore(int riderId, int riderNumber, const QString& riderName, QWidget* parent)
    : Dialog("기사점수 설정", parent), m_nRiderID(riderId)
{
    SetBackground(Theme::kDialogBackground);
    m_number.setAlignment(Qt::AlignRight);
    // Number and name are for display only; the save goes by `m_nRiderID`.
    m_number.SetValue(QString::number(riderNumber));
    m_name.SetValue(riderName);
    m_score.setAlignment(Qt::AlignRight);
    SetBody(Column{Form{{"사번", m_number}, {"기사명", m_name}, {"점수", m_score}, {"메모", m_memo}},
                   Row{Stretch, AcceptButton(), RejectButton()}});
}

bool CDlgRiderScore::OnOK()
{
    const auto answer = SaveRiderScore(m_nRiderID, m_score.Value(), m_memo.Value().trimmed());
    if (answer == 0)
        Say("기사를 찾을 수 없습니다.");
    // An empty answer compares unequal to 1, so a failed call also gives false, without a second
    // message here.
    return answer == 1;
}

bool AskRiderScore(int riderId, int riderNumber, const QString& riderName, QWidget* parent)
{
    if (riderId == 0)
        return false;
    CDlgRiderScore dialog(riderId, riderNumber, riderName, parent);
    return dialog.Run();
}
