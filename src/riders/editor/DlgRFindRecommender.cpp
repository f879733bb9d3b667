/*
 * Searches for people or companies who can be named as recommender and keeps a copy of the row
 * selected when 적용 is pressed. The search runs from its button or from Enter in the search box,
 * and each run replaces the list. The caller reads Picked after the dialog has closed.
 */
#include "riders/editor/DlgRFindRecommender.h"

#include "core/App.h"
#include "core/Labels.h"

#include <QKeyEvent>

namespace {

// Indexed by the kind as the server gives it, so the order of the labels must stay.
const LabelTable kKinds{"센터", "본사", "지부", "지사", "기사"};

class CRecordReportRRecommenderList : public RecordOf<Recommender>
{
public:
    explicit CRecordReportRRecommenderList(const Recommender& found)
        : RecordOf(found, {CompanyName(found.companyId), found.name, found.phone, RecommenderKindLabel(found.kind)})
    {
    }
};

} // namespace

QString RecommenderKindLabel(int kind)
{
    return kKinds[kind];
}

CDlgRFindRecommender::CDlgRFindRecommender(const QString& search, QWidget* parent) : Dialog("추천인 검색", parent)
{
    SetBackground(Theme::kDialogBackground);
    m_search.SetValue(search);
    m_search.OnEnter([this] { Search(); });
    m_list.SetColumns(
        {{"센터명", 100, Qt::AlignRight}, {"이름", 100, Qt::AlignRight}, {"전화번호", 120}, {"구분", 80}});
    m_list.SetFitToWidth(true);
    m_list.SetMetrics(theApp.m_fontApp, theApp.ListRowHeight());
    auto* apply = AcceptButton("적용");
    // Qt's dialogs give Enter to a default or auto-default button; with both off, Enter cannot
    // press 적용 by that route.
    apply->setAutoDefault(false);
    apply->setDefault(false);
    SetBody(Column{Row{m_target, "구분", m_kind, Stretch, apply, RejectButton("닫기")},
                   Row{"검색어", Grow(m_search), new Button("검색", [this] { Search(); })}, m_list});
    resize(440, 460);
}

void CDlgRFindRecommender::Search()
{
    // Cleared before the check, so a refused or failed search leaves no rows of an earlier one to
    // be picked.
    m_list.Clear();
    if (!CheckFields(m_search))
        return;
    // The positions of the choices are cast straight to the enums, so the labels in the header
    // must keep the enums' order.
    if (const auto found = FindRecommenders(static_cast<RecommenderTarget>(m_target.Value()),
                                            static_cast<RecommenderSearch>(m_kind.Value()), m_search.Value()))
        m_list.Fill<CRecordReportRRecommenderList>(*found);
}

bool CDlgRFindRecommender::OnOK()
{
    // Without a selected row m_picked stays empty, and the dialog still closes with OK.
    if (const auto row = m_list.Selected<CRecordReportRRecommenderList>())
        m_picked = row->Value();
    return true;
}

void CDlgRFindRecommender::keyPressEvent(QKeyEvent* event)
{
    // Enter never applies: only the search box, which takes it itself, gives it a meaning.
    if (IsEnterKey(*event)) {
        event->accept();
        return;
    }
    Dialog::keyPressEvent(event);
}
