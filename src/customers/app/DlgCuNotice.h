#pragma once

#include "kit/forms/Dialog.h"
#include "kit/forms/Fields.h"

/// 32971: a notice pushed to the customers of one company's app.
class CDlgCuNotice : public Dialog
{
    Q_OBJECT
public:
    explicit CDlgCuNotice(QWidget* parent = nullptr);

    /// True once the service took the notice; otherwise the dialog stays open with what was typed.
    bool Send();

    ChoiceField& CompanyField() { return m_company; }
    TextField& TitleField() { return m_title; }
    MemoField& BodyField() { return m_body; }

protected:
    bool OnOK() override { return Send(); }

private:
    void FillCompanies();

    ChoiceField m_company;
    TextField m_title;
    MemoField m_body{8, 2000};
};
