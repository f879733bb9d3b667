#pragma once

#include "kit/forms/Dialog.h"
#include "kit/lists/ReportList.h"
#include "riders/RiderStopQueries.h"

/// 불량 기사 관리: the restrictions in force, by days or towards customers, of the centre's own or of other centres;
/// registers a restriction by days and releases the centre's own.
class CDlgStopRider2 : public Dialog
{
    Q_OBJECT
public:
    explicit CDlgStopRider2(QWidget* parent = nullptr);

private:
    void BuildColumns();
    void Search();
    void OwnerChanged();
    void Register();
    void Release();

    RadioField m_owner{{"등록한 기사", "타회사에 등록된 기사"}};
    RadioField m_kind{{"회사별", "고객별"}};
    ReportList m_list;
    QPushButton* m_release = nullptr;
};
