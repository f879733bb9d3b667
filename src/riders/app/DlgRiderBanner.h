#pragma once

#include "controls/dialogs/BannerImage.h"
#include "kit/forms/Dialog.h"
#include "kit/lists/ReportList.h"
#include "riders/app/RiderAppQueries.h"

/// The banners of the riders' app: listed, filled into the form by a click on a row, added, changed and deleted; a
/// chosen image goes to the upload server first.
class CDlgRiderBanner : public Dialog
{
    Q_OBJECT
public:
    explicit CDlgRiderBanner(QWidget* parent = nullptr);

    void LoadBanners();
    void ChooseImage();
    void Add();
    void Change();
    void Remove();

    ReportList& List() { return m_list; }
    TextField& TitleField() { return m_title; }
    TextField& LinkField() { return m_link; }
    TextField& RegionField() { return m_region; }
    const TextField& ImageField() const { return m_image; }
    CheckField& ShownField() { return m_shown; }
    RadioField& KindField() { return m_kind; }

private:
    void Fill(const RiderBanner& banner);
    /// The banner of the form; nothing when its image could not be sent.
    std::optional<RiderBanner> FormBanner();
    void Save(int bannerId, const QString& done);

    int m_nBannerID = 0;
    BannerImage m_picture;
    TextField m_title{{.maxLength = 80}};
    TextField m_image{{.readOnly = true}};
    TextField m_link{{.maxLength = 500}};
    TextField m_region{{.maxLength = 80}};
    CheckField m_shown{""};
    RadioField m_kind{{"메인", "출금"}};
    ReportList m_list;
};
