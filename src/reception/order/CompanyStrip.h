#pragma once

#include "controls/edits/ACEdit.h"
#include "kit/forms/Fields.h"

#include <QObject>
#include <QTimer>

#include <memory>

struct CObjCompany;

/// The strip at the top of a reception: the company the order is taken for, chosen by typing its name among those the
/// desk may take orders for, its introduction and phone, and the blink of the strip and the caller's number while the
/// customer's pay balance is worth pointing out.
class CompanyStrip : public QObject
{
    Q_OBJECT
public:
    /// `caller` is the caller's number beside the company, which blinks with it.
    explicit CompanyStrip(TextField& caller);

    /// The companies that the company box suggests.
    void FillCompanyList();
    /// Shows the company's name, phone and introduction; the company, or nothing for one the document does not know,
    /// which leaves the strip as it was.
    std::shared_ptr<const CObjCompany> Show(int companyId);
    void ShowName(const QString& name) { m_company.SetText(name); }
    /// A stored order keeps its company: its box is read-only. Either way the suggestions close.
    void SetEditable(bool editable);
    void HideList() { m_company.HideList(); }
    /// Empties the strip and stops the blink.
    void Reset();

    void SetBlinking(bool on);
    bool BlinkLit() const { return m_bBlinkLit; }

    CACEdit& CompanyEdit() { return m_company; }
    TextField& IntroductionEdit() { return m_introduction; }
    TextField& PhoneEdit() { return m_companyPhone; }

signals:
    /// The operator chose a company in the box (also by passing over it with Tab or Enter).
    void Accepted(int companyId);

private:
    void ShowBlinkPhase();

    TextField& m_caller;
    CACEdit m_company;
    TextField m_introduction{{.readOnly = true}};
    TextField m_companyPhone{{.readOnly = true}};
    QTimer m_blinkTimer;
    bool m_bBlinkLit = false;
};
