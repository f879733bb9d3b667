#pragma once

#include "customers/record/CustomerRecordQueries.h"
#include "kit/forms/Dialog.h"
#include "kit/lists/ReportList.h"

/// 추천인검색: finds the customer who recommended the record's customer among the other customers of his company,
/// and stores the link when the operator applies one. It ends with OK only once the link is stored.
class CDlgCFindRecommender : public Dialog
{
    Q_OBJECT
public:
    CDlgCFindRecommender(int customerId, const QString& customerPhone, QWidget* parent = nullptr);

    /// The applied candidate, once the dialog ended with OK.
    const RecommenderCandidate& Picked() const { return m_picked; }

    void OnSearch();
    void OnApply();
    /// As the operator chooses the kind.
    void ChooseKind(RecommenderSearchKind kind);
    ChoiceField& KindField() { return m_kind; }
    TextField& SearchField() { return m_search; }
    ReportList& List() { return m_list; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildColumns();
    void OnKindChanged();

    int m_nCustomerID;
    QString m_strCustomerPhone;
    ChoiceField m_kind{{"이름", "전화번호"}};
    TextField m_search{{.maxLength = 40}};
    ReportList m_list;
    RecommenderCandidate m_picked;
};
