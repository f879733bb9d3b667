#pragma once

#include "kit/forms/Dialog.h"
#include "messaging/NoticeQueries.h"

/// Writes a new notice of one kind, or changes the text of one of the company's own. `Run` is true once a save was
/// tried.
class CDlgNotice : public Dialog
{
    Q_OBJECT
public:
    CDlgNotice(NoticeKind kind, const QString& author, const QString& companyName, int noticeId = 0,
               const QString& text = {}, QWidget* parent = nullptr);

protected:
    bool OnOK() override;

private:
    NoticeKind m_kind;
    int m_noticeId;
    MemoField m_text{6, 2000};
    TextField m_author{{.readOnly = true}};
    TextField m_company{{.readOnly = true}};
    CheckField m_jeonju{"전주"};
    CheckField m_iksan{"익산"};
    CheckField m_gunsan{"군산"};
};

/// The area code of a group notice: that of 군산 when ticked, else 익산, else 전주; 0 for none.
int NoticeAreaCode(bool jeonju, bool iksan, bool gunsan);
