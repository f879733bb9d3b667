/*
 * Manages the app's banners with a form above a list. A click on a row copies the banner into the
 * form and remembers its id, which changing and deleting then use. Saving checks the fields,
 * uploads a newly chosen image and only then stores the banner under the name the upload gave.
 * Whatever the server answers to a save or a deletion, the list is loaded again.
 */
#include "riders/app/DlgRiderBanner.h"

#include "core/App.h"

namespace {

class CRecordRiderBannerList : public RecordOf<RiderBanner>
{
public:
    // The texts follow the order of the columns set in the constructor, which is not the order of
    // the form's fields.
    explicit CRecordRiderBannerList(const RiderBanner& b)
        : RecordOf(b, {b.title, b.region, b.link, b.image, b.shown != 0 ? "y" : "n", b.kind != 0 ? "출금" : "메인"})
    {
    }
    qint64 Key() const override { return Value().bannerId; }
};

void Tell(const QString& text)
{
    Inform(text, "알림");
}

} // namespace

CDlgRiderBanner::CDlgRiderBanner(QWidget* parent) : Dialog("기사 배너관리", parent)
{
    SetBackground(Theme::kDialogBackground);
    m_list.SetColumns({{"제목", 90}, {"지역명", 90}, {"링크", 120}, {"이미지", 90}, {"표시여부", 60}, {"구분", 80}});
    m_list.SetFitToWidth(true);
    m_list.SetMetrics(theApp.m_fontApp, theApp.ListRowHeight());
    // Only a click fills the form: the keyboard moving through the list leaves it as it is.
    connect(&m_list, &ReportList::Clicked, this, [this](const ReportHit& hit) {
        if (const auto row = hit.As<CRecordRiderBannerList>())
            Fill(row->Value());
    });
    SetBody(Column{Row{Form{{"제목", m_title},
                            {"이미지", Row{Grow(m_image), new Button("찾기", [this] { ChooseImage(); })}},
                            {"링크", m_link},
                            {"지역명", m_region},
                            {"표시여부", m_shown},
                            {"구분", m_kind}},
                       Column{Row{new Button("등록", [this] { Add(); }), new Button("수정", [this] { Change(); }),
                                  new Button("삭제", [this] { Remove(); }), RejectButton("닫기")},
                              Stretch}},
                   m_list});
    resize(760, 520);
    LoadBanners();
}

void CDlgRiderBanner::LoadBanners()
{
    // Emptied before the query, so a failed load shows no rows instead of old ones.
    m_list.Clear();
    if (const auto banners = LoadRiderBanners())
        m_list.Fill<CRecordRiderBannerList>(*banners);
}

void CDlgRiderBanner::Fill(const RiderBanner& banner)
{
    m_nBannerID = banner.bannerId;
    // Drops an image chosen for another banner; otherwise the next save would upload it and attach
    // it to this one.
    m_picture.Clear();
    m_title.SetValue(banner.title);
    m_link.SetValue(banner.link);
    m_image.SetValue(banner.image);
    m_region.SetValue(banner.region);
    m_shown.SetValue(banner.shown != 0);
    // The list and the form agree that any kind but 0 is 출금: a kind of 3 selects the second button
    // and would be saved as 1.
    m_kind.SetValue(banner.kind != 0 ? 1 : 0);
}

void CDlgRiderBanner::ChooseImage()
{
    // Picks the file only; nothing is sent until FormBanner runs for a save.
    m_picture.Choose(m_image, this);
}

std::optional<RiderBanner> CDlgRiderBanner::FormBanner()
{
    // bannerId stays 0 here; Save sets it.
    RiderBanner banner{.title = m_title.Value(),
                       .image = m_image.Value(),
                       .link = m_link.Value(),
                       .region = m_region.Value(),
                       .kind = m_kind.Value(),
                       .shown = m_shown.Value() ? 1 : 0};
    // Without a newly chosen file the name in the image field is kept, so changing only a title
    // uploads nothing.
    if (m_picture.Chosen()) {
        const std::optional<QString> name = m_picture.Upload(UploadKind::RiderBanner, "rider_banner_", m_image);
        if (!name)
            return std::nullopt;
        // The stored name is the one the upload returned, which replaces the text read from the
        // field above.
        banner.image = *name;
    }
    return banner;
}

// The server answers nothing above 0 for a banner it did not store; its refusals have their own boxes.
void CDlgRiderBanner::Save(int bannerId, const QString& done)
{
    // Comes before FormBanner, so a field that fails the check stops the save before any image is
    // uploaded.
    if (!CheckFields(*this))
        return;
    std::optional<RiderBanner> banner = FormBanner();
    // The image could not be sent: nothing is stored, and the form and the list stay as they are.
    if (!banner)
        return;
    banner->bannerId = bannerId;
    const std::optional<int> answer = SaveRiderBanner(*banner);
    if (answer && *answer > 0)
        Tell(done);
    // Also runs after a refusal or a failed call, so the rows are fresh in either case.
    LoadBanners();
}

void CDlgRiderBanner::Add()
{
    Save(0, "등록 되었습니다.");
}

// The banner clicked last, even one deleted since; before any click that is id 0, which the server takes for a new
// banner.
void CDlgRiderBanner::Change()
{
    Save(m_nBannerID, "수정 되었습니다.");
}

void CDlgRiderBanner::Remove()
{
    // Takes the banner clicked last, whose id Fill kept, not the selected row, which the keyboard
    // may have moved.
    const std::optional<int> answer = DeleteRiderBanner(m_nBannerID);
    if (answer && *answer > 0)
        Tell("삭제 되었습니다.");
    LoadBanners();
}
