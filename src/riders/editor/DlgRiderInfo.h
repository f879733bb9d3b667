#pragma once

#include "kit/forms/Dialog.h"
#include "kit/lists/ReportList.h"
#include "riders/editor/RiderEditorQueries.h"

#include <QProgressBar>

class CDlgRiderBohum;
class CHtmlMapView;

/// The rider profile editor: registers a rider or changes one's whole profile, his documents' approval and his
/// recommender, and shows his game levels and equipment. Its owner keeps one, hidden between uses, and opens it with
/// `Open`; after every save attempt it tells the owner by `RiderSaved`.
class CDlgRiderInfo : public Dialog
{
    Q_OBJECT
public:
    explicit CDlgRiderInfo(QWidget* parent = nullptr);
    ~CDlgRiderInfo() override;

    /// Shows the editor with that rider, or, for 0, an empty form for a new rider of `companyId`.
    void Open(int riderId, int companyId);
    /// Loads one rider; nothing happens for id 0 or less, or when the company manages no riders.
    void LoadRider(int riderId);
    /// The empty form of a new rider.
    void Reset();

    const RiderProfile& Profile() const { return m_profile; }
    /// Whether a resident number was typed since the load; the save sends it.
    bool HasTypedIdentity() const { return !m_identity.isEmpty(); }
    const CHtmlMapView& PhotoFrame() const { return *m_photo; }
    ReportList& Equipment() { return m_equipment; }

    /// The document buttons, the licence's first.
    enum Document { Licence, InsurancePolicy, CarFront, CarRegistration, OwnPhoto, DocumentCount };
    /// Clears the document's photo, notes it in the reasons and sets 반려; saved with the next save.
    void RejectDocument(Document document);

signals:
    void RiderSaved(int riderId);

protected:
    bool OnOK() override;
    bool OnCancel() override;
    void showEvent(QShowEvent* event) override;

private:
    void FillCompanies();
    void SelectCompany(int companyId);
    void ShowProfile();
    void ReadForm();
    void LoadEquipment();
    void ShowPhoto();
    void OpenDocument(Document document);
    void EnterIdentity();
    void FindRecommender();
    void FindCompany();
    void OpenInsuranceInquiry();
    QString& PhotoOf(Document document);

    RiderProfile m_profile;
    CDlgRiderBohum* m_inquiry = nullptr; ///< made on first use, kept for the next rider
    QString m_identity;                  ///< typed since the load; empty leaves the stored one

    TextField m_id{{.readOnly = true}};
    ChoiceField m_company;
    QPushButton* m_findCompany;
    TextField m_name{{.maxLength = 80}};
    TextField m_identityShown{{.readOnly = true}};
    QPushButton* m_identityButton;
    TextField m_companyCode{{.readOnly = true}};
    IntField m_number;
    TextField m_terminal{{.maxLength = 40, .digitsOnly = true}};
    TextField m_mobile{{.maxLength = 40, .digitsOnly = true}};
    ChoiceField m_gender{{"선택", "남", "여"}};
    TextField m_licenceKind{{.maxLength = 80}};
    TextField m_licenceNumber{{.maxLength = 80}};
    TextField m_car{{.maxLength = 80}};
    DateField m_joined;
    CheckField m_resigned{"퇴사"};
    DateField m_left;
    TextField m_recommenderCode{{.readOnly = true}};
    TextField m_recommenderName{{.readOnly = true}};
    QPushButton* m_findRecommender;
    ChoiceField m_approval{{"미인증", "대기", "인증", "반려"}};
    ChoiceField m_bank;
    TextField m_account{{.maxLength = 80}};
    TextField m_holder{{.maxLength = 80}};
    TextField m_address{{.maxLength = 150}};

    ChoiceField m_insuranceType;
    ChoiceField m_insuranceKind;
    TextField m_insuranceNumber{{.maxLength = 80}};
    IntField m_premium;
    DateField m_insuranceStart;
    DateField m_insuranceExpiry;
    ChoiceField m_consignmentType;
    TextField m_consignmentNumber{{.maxLength = 80}};
    TextField m_consignmentStart{{.readOnly = true}};
    TextField m_consignmentExpiry{{.readOnly = true}};
    TextField m_dailyNumber{{.maxLength = 80}};
    TextField m_dailyStart{{.readOnly = true}};
    MemoField m_dailyMemo{2, 1000};
    ChoiceField m_paymentScheme{{"코인", "주급"}};
    IntField m_others[3];
    MemoField m_rejected{2, 1000};
    CheckField m_cash{"현금제"}, m_restricted{"사용제한"}, m_callDelay{"콜지연"}, m_callRider{"콜기사"},
        m_pickup{"픽업기사"}, m_consignmentRider{"탁송기사"}, m_managementFee{"관리비"}, m_ownCalls{"자사콜"},
        m_programmeFee{"프로그램사용료"}, m_noStick{"스틱불가"};
    MemoField m_memo{3, 1000};

    TextField m_attackLevel{{.readOnly = true}}, m_attackEquipment{{.readOnly = true}},
        m_attackTotal{{.readOnly = true}};
    TextField m_defenceLevel{{.readOnly = true}}, m_defenceEquipment{{.readOnly = true}},
        m_defenceTotal{{.readOnly = true}};
    QProgressBar m_attackExperience, m_defenceExperience;
    ReportList m_equipment;

    CHtmlMapView* m_photo;
    std::array<QPushButton*, DocumentCount> m_documentButtons{};
    QPushButton* m_saveButton;
};
