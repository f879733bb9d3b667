#include "customers/app/DlgCuAppBanner.h"

#include "core/App.h"
#include "kit/Boxes.h"
#include "kit/Theme.h"
#include "kit/forms/Layout.h"

namespace {

QString Period(const CuAppEntry& e)
{
    return e.firstDay.toString("yyyy-MM-dd") + " ~ " + e.lastDay.toString("yyyy-MM-dd");
}

QString Stamp(const QDateTime& time)
{
    return time.toString("yyyy-MM-dd HH:mm:ss");
}

/// A banner or a pop-up: what a click on the row puts in the form.
class CRecordCuAppEntry : public RecordOf<CuAppEntry>
{
public:
    CRecordCuAppEntry(const CuAppEntry& e, std::initializer_list<ReportCell> cells) : RecordOf(e, cells) {}
    qint64 Key() const override { return Value().entryId; }
};

class CRecordCuAppBannerList final : public CRecordCuAppEntry
{
public:
    explicit CRecordCuAppBannerList(const CuAppEntry& e)
        : CRecordCuAppEntry(e, {Period(e), e.link, e.image, e.shown != 0 ? "y" : "n", Stamp(e.registered),
                                Stamp(e.changed), e.kind == 0 ? "메인" : "출금"})
    {
    }
};

class CRecordCuAppPopupList final : public CRecordCuAppEntry
{
public:
    explicit CRecordCuAppPopupList(const CuAppEntry& e)
        : CRecordCuAppEntry(e, {e.title, e.content, Period(e), e.link, e.image, e.kind == 0 ? "텍스트" : "이미지",
                                e.shown != 0 ? "y" : "n", Stamp(e.registered), Stamp(e.changed)})
    {
    }
};

void Tell(const QString& text)
{
    Inform(text, "알림");
}

} // namespace

CuAppEntryDialog::CuAppEntryDialog(Place place, QWidget* parent)
    : Dialog(place == Place::Banner ? "고객앱 팝업관리" : "고객팝업 공지사항", parent),
      m_place(place),
      m_find(new Button("찾기", [this] { ChooseImage(); })),
      m_kind(place == Place::Banner ? QStringList{"메인", "출금"} : QStringList{"텍스트", "이미지"})
{
    SetBackground(Theme::kDialogBackground);
    if (place == Place::Banner)
        // A banner's title is no cell of its own: a click on the row puts it in the form.
        m_list.SetColumns({{"게시기간", 90},
                           {"링크", 120},
                           {"이미지", 90},
                           {"표시여부", 60},
                           {"등록일", 100},
                           {"수정일", 100},
                           {"구분", 80}});
    else
        m_list.SetColumns({{"제목", 100, Qt::AlignRight},
                           {"내용", 200},
                           {"게시기간", 90},
                           {"링크", 120},
                           {"이미지", 90},
                           {"공지구분", 60},
                           {"표시여부", 60},
                           {"등록일", 100},
                           {"수정일", 100}});
    m_list.SetFitToWidth(true);
    m_list.SetMetrics(theApp.m_fontApp, theApp.ListRowHeight());
    // Only a click fills the form: the keyboard moving through the list leaves it as it is.
    connect(&m_list, &ReportList::Clicked, this, [this](const ReportHit& hit) {
        if (const auto row = hit.As<CRecordCuAppEntry>())
            Fill(row->Value());
    });
    m_shown.SetValue(true);
    m_kind.OnChange([this] { FollowKind(); });
    std::vector<std::vector<LayoutItem>> lines{{"제목", m_title}};
    if (place == Place::Popup)
        lines.push_back({"내용", m_content});
    lines.push_back({"이미지", Row{Grow(m_image), m_find}});
    lines.push_back({"링크", m_link});
    lines.push_back({"게시기간", Row{m_first, "~", m_last, Stretch}});
    lines.push_back({"표시여부", m_shown});
    lines.push_back({"구분", m_kind});
    SetBody(Column{
        Row{Form(lines), Column{Row{new Button("등록", [this] { Add(); }), new Button("수정", [this] { Change(); }),
                                    new Button("삭제", [this] { Remove(); }), RejectButton("닫기")},
                                Stretch}},
        m_list});
    FollowKind();
    resize(800, 560);
    LoadEntries();
}

void CuAppEntryDialog::LoadEntries()
{
    m_list.Clear();
    if (const auto entries = m_place == Place::Banner ? LoadCuAppBanners() : LoadCuAppPopups()) {
        if (m_place == Place::Banner)
            m_list.Fill<CRecordCuAppBannerList>(*entries);
        else
            m_list.Fill<CRecordCuAppPopupList>(*entries);
    }
}

void CuAppEntryDialog::FollowKind()
{
    // A pop-up is a text or an image, never both: the kind decides which of the two the form takes.
    if (m_place != Place::Popup)
        return;
    const bool image = m_kind.Value() == 1;
    m_find->setEnabled(image);
    m_content.setReadOnly(image);
}

void CuAppEntryDialog::Fill(const CuAppEntry& entry)
{
    m_nEntryID = entry.entryId;
    // A file chosen for another row must never go out under this one.
    m_picture.Clear();
    m_title.SetValue(entry.title);
    m_content.SetValue(entry.content);
    m_link.SetValue(entry.link);
    m_image.SetValue(entry.image);
    m_first.SetValue(entry.firstDay.isValid() ? entry.firstDay : QDate::currentDate());
    m_last.SetValue(entry.lastDay.isValid() ? entry.lastDay : QDate::currentDate());
    m_shown.SetValue(entry.shown != 0);
    m_kind.SetValue(entry.kind != 0 ? 1 : 0);
    FollowKind();
}

void CuAppEntryDialog::ChooseImage()
{
    m_picture.Choose(m_image, this);
}

std::optional<CuAppEntry> CuAppEntryDialog::FormEntry()
{
    CuAppEntry entry{.firstDay = m_first.Value(),
                     .lastDay = m_last.Value(),
                     .link = m_link.Value(),
                     .title = m_title.Value(),
                     .kind = m_kind.Value(),
                     .image = m_image.Value(),
                     .content = m_content.Value(),
                     .shown = m_shown.Value() ? 1 : 0};
    if (m_picture.Chosen()) {
        const bool banner = m_place == Place::Banner;
        const std::optional<QString> name =
            m_picture.Upload(banner ? UploadKind::CustomerBanner : UploadKind::CustomerPopup,
                             banner ? "customer_banner_" : "customer_popup_", m_image);
        if (!name)
            return std::nullopt;
        entry.image = *name;
    }
    return entry;
}

void CuAppEntryDialog::Save(int entryId, bool change)
{
    if (!CheckFields(*this))
        return;
    std::optional<CuAppEntry> entry = FormEntry();
    if (!entry)
        return;
    entry->entryId = entryId;
    const std::optional<int> answer =
        m_place == Place::Banner ? SaveCuAppBanner(*entry) : SaveCuAppPopup(*entry, change);
    // The entry picked stays the one picked, after an add too.
    if (answer && *answer > 0)
        Tell(change ? "수정 되었습니다." : "등록 되었습니다.");
    LoadEntries();
}

void CuAppEntryDialog::Add()
{
    Save(0, false);
}

void CuAppEntryDialog::Change()
{
    // The picked id goes as it stands: with none picked it is 0 and the server adds an entry. A newly chosen image
    // is sent first (`FormEntry`), so that the entry never names a picture the upload server does not have.
    Save(m_nEntryID, true);
}

void CuAppEntryDialog::Remove()
{
    // With no entry picked, or the picked one deleted already, the procedure deletes nothing and answers 0. The
    // picked id keeps its value.
    const std::optional<int> answer =
        m_place == Place::Banner ? DeleteCuAppBanner(m_nEntryID) : DeleteCuAppPopup(m_nEntryID);
    if (answer && *answer > 0)
        Tell("삭제 되었습니다.");
    LoadEntries();
}
