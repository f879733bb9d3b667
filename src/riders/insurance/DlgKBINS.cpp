/*
 * Shows two lists of insurer answers for one chosen kind of cover. Opening the dialog, changing
 * the cover and the refresh button run the same refresh, which empties and reloads both lists. The
 * record classes and Columns work together by position, so a column added to one needs its cell at
 * the same place in the other.
 */
#include "riders/insurance/DlgKBINS.h"

#include "core/Formatters.h"
#include "kit/Theme.h"
#include "riders/insurance/InsuranceQueries.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

/// The insurer's word for a registration that went through.
const QString kRegistered = "기명완료";

class CRecordUnderwriting : public RecordOf<InsurerAnswer>
{
public:
    explicit CRecordUnderwriting(const InsurerAnswer& answer)
        : RecordOf(answer, {answer.riderId, answer.riderNumber, answer.riderName, FormatPhone(answer.terminal),
                            answer.requestedOn, answer.reviewedOn, answer.result})
    {
    }
};

class CRecordRegistration : public RecordOf<InsurerAnswer>
{
public:
    // Six common columns take 0 to 5 and the period's two take 6 and 7, so the result stands at 8.
    // It must move with Columns(true).
    static constexpr int kResultColumn = 8;

    explicit CRecordRegistration(const InsurerAnswer& answer)
        : RecordOf(answer, {answer.riderId, answer.riderNumber, answer.riderName, FormatPhone(answer.terminal),
                            answer.requestedOn, answer.reviewedOn, answer.startsOn, answer.endsOn, answer.result})
    {
    }

    void GetItemMetrics(const DrawnCell& drawn, ItemMetrics& metrics) const override
    {
        RowMetricsStandard(drawn, metrics);
        // This comes after the standard metrics so that its colours win. The word may stand inside
        // a longer answer; an empty result lacks it and turns red as well.
        if (drawn.column == kResultColumn && !Value().result.contains(kRegistered)) {
            metrics.background = Qt::red;
            metrics.text = Qt::white;
        }
    }
};

std::vector<ReportColumn> Columns(bool withPeriod)
{
    std::vector<ReportColumn> columns{{"RIDERID", 60},
                                      {"기사번호", 60},
                                      {"기사명", 80, Qt::AlignCenter},
                                      {"단말기번호", 110, Qt::AlignCenter},
                                      {"요청일자", 80, Qt::AlignCenter},
                                      {"심사일자", 80, Qt::AlignCenter}};
    if (withPeriod)
        columns.insert(columns.end(), {{"시작일자", 80, Qt::AlignCenter}, {"종료일자", 80, Qt::AlignCenter}});
    columns.push_back({"심사결과", 400});
    return columns;
}

} // namespace

CDlgKBINS::CDlgKBINS(QWidget* parent) : Dialog("KB손해보험기명결과현황", parent)
{
    SetBackground(Theme::kDialogBackground);
    m_underwriting.SetColumns(Columns(false));
    m_registrations.SetColumns(Columns(true));
    m_cover.OnChange([this] { OnRefresh(); });
    SetBody(Column{Row{m_cover, new Button("갱신", [this] { OnRefresh(); }), Stretch},
                   Row{Column{"가입설계동의결과", m_underwriting}, Column{"기명 및 취소 결과", m_registrations}}});
    // Both lists side by side, as wide as the desk allows; the window keeps that size.
    QSize size(1320, 640);
    // A small desk keeps a margin: 1280 by 680 available gives 1240 by 620, while 1920 by 1040
    // leaves the full 1320 by 640.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        size = {std::min(size.width(), area.width() - 40), std::min(size.height(), area.height() - 60)};
    }
    setFixedSize(size);
    OnRefresh();
}

void CDlgKBINS::OnRefresh()
{
    // The radio field counts from 0 and the cover from 1: 대리보험 gives 1, 탁송보험 gives 2.
    const auto cover = InsuranceCover(m_cover.Value() + 1);
    m_underwriting.Clear();
    // The lists load separately: if this read fails, its list stays empty and the registrations
    // are still asked for.
    if (const auto answers = LoadUnderwriting(cover))
        m_underwriting.Fill<CRecordUnderwriting>(*answers);
    m_registrations.Clear();
    if (const auto answers = LoadRegistrations(cover))
        m_registrations.Fill<CRecordRegistration>(*answers);
}
