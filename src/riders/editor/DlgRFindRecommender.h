#pragma once

#include "kit/forms/Dialog.h"
#include "kit/lists/ReportList.h"
#include "riders/editor/RiderEditorQueries.h"

/// Finds who recommended a rider, a rider or a company, by name or telephone number. 적용 hands back the selected row
/// (nothing picked when none is); Enter searches in the search box and does nothing anywhere else.
class CDlgRFindRecommender : public Dialog
{
    Q_OBJECT
public:
    explicit CDlgRFindRecommender(const QString& search, QWidget* parent = nullptr);

    void Search();
    /// Empty when 적용 found no row selected.
    std::optional<Recommender> Picked() const { return m_picked; }

    ReportList& List() { return m_list; }
    TextField& SearchField() { return m_search; }
    RadioField& Target() { return m_target; }
    ChoiceField& SearchKind() { return m_kind; }

protected:
    bool OnOK() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    RadioField m_target{{"기사", "회사"}};
    ChoiceField m_kind{{"이름", "전화번호"}};
    TextField m_search{{.maxLength = 80}};
    ReportList m_list;
    std::optional<Recommender> m_picked;
};

/// What the recommender search shows under 구분 for a kind.
QString RecommenderKindLabel(int kind);
