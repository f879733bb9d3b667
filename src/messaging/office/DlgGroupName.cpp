#include "messaging/office/DlgGroupName.h"

#include "kit/Theme.h"
#include "messaging/office/OfficeQueries.h"

#include <QLineEdit>

CDlgGroupName::CDlgGroupName(int companyId, Mode mode, QWidget* parent)
    : Dialog(mode == Mode::Group ? "그룹명 일괄변경" : "고객명 일괄변경", parent), m_mode(mode)
{
    SetBackground(Theme::kDialogBackground);
    m_names.setEditable(true);
    m_names.setInsertPolicy(QComboBox::NoInsert);
    m_names.setMinimumWidth(200);
    m_names.lineEdit()->setMaxLength(mode == Mode::Group ? 80 : 40);
    if (mode == Mode::Group)
        FillGroupNames(companyId);
    SetBody(Column{Row{"이름", Grow(m_names)}, Row{Stretch, AcceptButton("확인"), RejectButton("취소")}});
}

void CDlgGroupName::FillGroupNames(int companyId)
{
    for (const QString& name : LoadCustomerGroupNames(companyId).value_or(std::vector<QString>()))
        m_names.addItem(name);
    m_names.setCurrentIndex(m_names.count() > 0 ? 0 : -1);
}

bool CDlgGroupName::OnOK()
{
    const QString name = m_names.currentText();
    if (name.isEmpty())
        return Refuse(m_names, m_mode == Mode::Group ? "그룹명을 입력해주세요" : "고객명을 입력해주세요");
    m_strName = name;
    return true;
}
