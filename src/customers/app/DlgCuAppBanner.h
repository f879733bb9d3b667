#pragma once

#include "controls/dialogs/BannerImage.h"
#include "customers/app/CuAppQueries.h"
#include "kit/forms/Dialog.h"
#include "kit/lists/ReportList.h"

/// The customers' app's banners and pop-up notices: listed, filled into the form by a click on a row, added, changed
/// and deleted. A chosen image goes to the upload server first, under a name of its own.
class CuAppEntryDialog : public Dialog
{
    Q_OBJECT
public:
    enum class Place { Banner, Popup };
    CuAppEntryDialog(Place place, QWidget* parent);

    void LoadEntries();
    void ChooseImage();
    void Add();
    void Change();
    void Remove();

    ReportList& List() { return m_list; }
    TextField& TitleField() { return m_title; }
    MemoField& ContentField() { return m_content; }
    TextField& LinkField() { return m_link; }
    const TextField& ImageField() const { return m_image; }
    RadioField& KindField() { return m_kind; }
    CheckField& ShownField() { return m_shown; }
    int PickedId() const { return m_nEntryID; }

private:
    void Fill(const CuAppEntry& entry);
    void FollowKind();
    /// The entry of the form; nothing when its image could not be sent.
    std::optional<CuAppEntry> FormEntry();
    void Save(int entryId, bool change);

    Place m_place;
    int m_nEntryID = 0;
    BannerImage m_picture;
    TextField m_title{{.maxLength = 80}};
    MemoField m_content{4, 4000};
    TextField m_image{{.readOnly = true}};
    Button* m_find;
    TextField m_link{{.maxLength = 500}};
    DateField m_first;
    DateField m_last;
    CheckField m_shown{""};
    RadioField m_kind;
    ReportList m_list;
};

/// 33026: the banners, 메인 or 출금.
class CDlgCuAppBanner : public CuAppEntryDialog
{
public:
    explicit CDlgCuAppBanner(QWidget* parent = nullptr) : CuAppEntryDialog(Place::Banner, parent) {}
};

/// 33024: the pop-up notices, a text or an image.
class CDlgCuAppPopup : public CuAppEntryDialog
{
public:
    explicit CDlgCuAppPopup(QWidget* parent = nullptr) : CuAppEntryDialog(Place::Popup, parent) {}
};
