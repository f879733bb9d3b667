#include "customers/app/DlgCuAppFaq.h"

#include "core/App.h"
#include "kit/Boxes.h"
#include "kit/forms/Layout.h"

namespace {

class CRecordCuAppFaqList : public RecordOf<CuAppQuestion>
{
public:
    explicit CRecordCuAppFaqList(const CuAppQuestion& q)
        : RecordOf(q, {NumberCell(), CuAppQuestionKinds().value(q.kind, "기타"), q.title,
                       q.registered.toString("yyyy-MM-dd")})
    {
    }
    qint64 Key() const override { return Value().questionId; }

private:
    static ReportCell NumberCell()
    {
        ReportCell cell;
        cell.showsRowNumber = true;
        return cell;
    }
};

} // namespace

const QStringList& CuAppQuestionKinds()
{
    // One word for the unforeseen, in the form and in the list alike.
    static const QStringList kinds{"일반", "호출", "결제", "돌발사항"};
    return kinds;
}

CDlgCuAppFaq::CDlgCuAppFaq(QWidget* parent)
    : Dialog("고객앱 FAQ", parent), m_kind(CuAppQuestionKinds()), m_filter(QStringList{"전체"} + CuAppQuestionKinds())
{
    m_list.SetColumns({{"No", 60}, {"구분", 60}, {"제목", 300}, {"등록일", 100}});
    m_list.SetFitToWidth(true);
    m_list.SetMetrics(theApp.m_fontApp, theApp.ListRowHeight());
    connect(&m_list, &ReportList::Clicked, this, [this](const ReportHit& hit) {
        if (const auto row = hit.As<CRecordCuAppFaqList>())
            Fill(row->Value());
    });
    m_kind.setCurrentIndex(0);
    m_filter.OnChange([this] { LoadQuestions(); });
    SetBody(Column{Form{{"구분", m_kind}, {"제목", m_title}, {"내용", m_content}},
                   Row{new Button("등록", [this] { Add(); }), new Button("수정", [this] { Change(); }),
                       new Button("삭제", [this] { Remove(); }), Stretch, RejectButton("닫기")},
                   Row{"검색/구분", m_filter, Stretch}, m_list});
    resize(640, 560);
    LoadQuestions();
}

void CDlgCuAppFaq::LoadQuestions()
{
    m_list.Clear();
    if (const auto questions = LoadCuAppQuestions(m_filter.Value()))
        m_list.Fill<CRecordCuAppFaqList>(*questions);
}

void CDlgCuAppFaq::Fill(const CuAppQuestion& question)
{
    m_nQuestionID = question.questionId;
    m_kind.setCurrentIndex(std::clamp(question.kind, 0, static_cast<int>(CuAppQuestionKinds().size()) - 1));
    m_title.SetValue(question.title);
    m_content.SetValue(question.content);
}

void CDlgCuAppFaq::Save(int questionId)
{
    if (m_title.Value().isEmpty())
        return Warn("제목이 없습니다.", "경고");
    if (!CheckFields(*this))
        return;
    const std::optional<int> answer = SaveCuAppQuestion({.questionId = questionId,
                                                         .kind = m_kind.currentIndex(),
                                                         .title = m_title.Value(),
                                                         .content = m_content.Value()});
    // The FAQ confirms a change as it confirms an entry; the picked question stays the one clicked.
    if (answer && *answer > 0)
        Inform("등록 되었습니다.", "알림");
    LoadQuestions();
}

void CDlgCuAppFaq::Add()
{
    Save(0);
}

void CDlgCuAppFaq::Change()
{
    if (m_nQuestionID <= 0)
        return Warn("아래 선택된 항목이 없습니다.", "경고");
    Save(m_nQuestionID);
}

void CDlgCuAppFaq::Remove()
{
    if (m_nQuestionID <= 0)
        return Warn("아래 선택된 항목이 없습니다.", "경고");
    // The picked id keeps its value: pressed again, the delete finds nothing more and says nothing.
    const std::optional<int> answer = DeleteCuAppQuestion(m_nQuestionID);
    if (answer && *answer > 0)
        Inform("삭제 되었습니다.", "알림");
    LoadQuestions();
}
