#pragma once

#include "customers/app/CuAppQueries.h"
#include "kit/forms/Dialog.h"
#include "kit/lists/ReportList.h"

/// 33030: the questions that the customers' app answers, by kind; the list shows one kind, or all.
class CDlgCuAppFaq : public Dialog
{
    Q_OBJECT
public:
    explicit CDlgCuAppFaq(QWidget* parent = nullptr);

    void LoadQuestions();
    void Add();
    void Change();
    void Remove();

    ReportList& List() { return m_list; }
    ChoiceField& KindField() { return m_kind; }
    TextField& TitleField() { return m_title; }
    MemoField& ContentField() { return m_content; }
    RadioField& FilterField() { return m_filter; }
    int PickedId() const { return m_nQuestionID; }

private:
    void Fill(const CuAppQuestion& question);
    void Save(int questionId);

    int m_nQuestionID = 0;
    ChoiceField m_kind;
    TextField m_title{{.maxLength = 80}};
    MemoField m_content{6, 4000};
    RadioField m_filter;
    ReportList m_list;
};

/// The kinds' names, 0 to 3.
const QStringList& CuAppQuestionKinds();
