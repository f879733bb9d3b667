#pragma once

#include "customers/record/CustomerRecordQueries.h"
#include "kit/forms/Dialog.h"
#include "kit/lists/ReportList.h"

#include <QDateTimeEdit>
#include <QListWidget>

#include <functional>

/// What the record opens of the screens above the customers, handed down by the program as it starts: the
/// customer's orders ("대리이용 내역"). Without it that button stays disabled.
struct CustomerRecordLinks
{
    std::function<void(int customerId, int companyId, const QString& phone)> openOrders;
};
CustomerRecordLinks& RecordLinks();

/// 고객정보: one customer's record, his further numbers, his recommender and those he recommended. The customer
/// screen keeps one, hidden, and loads a customer into it by id. It stores through the customer store and says so by
/// `Saved` only when the store succeeded.
class CDlgCustomerInfo : public Dialog
{
    Q_OBJECT
public:
    explicit CDlgCustomerInfo(QWidget* parent = nullptr);

    /// An id of 0 does nothing. A customer that cannot be loaded leaves a new, empty form and a box that says so.
    void LoadCustomer(int customerId);
    /// A new customer, of the company set last.
    void ResetForm();
    /// The company that a new customer is stored in: the screen's chosen one.
    void SetNewCustomerCompany(int companyId);

    int CustomerId() const { return m_nCustomerID; }
    int CompanyId() const { return m_nCompanyID; }
    bool IsNewCustomer() const { return m_nCustomerID == 0; }

    void SaveCustomer();
    void OnAddPhone();
    void OnEditPhone();
    void OnDeletePhone();
    void OnNewCustomer();
    void OnFindRecommender();
    void OnRecommenderDetail();
    void OnPhoneSelected(QListWidgetItem* item);
    /// Opens the recommended customer in this record.
    void OnRecommendedDblClk(const ReportHit& hit);
    /// "대리이용 내역": the customer's orders, through the link the program handed down.
    void OnOrderHistory();
    void OnCashHistory();

    TextField& NameField() { return m_name; }
    TextField& PhoneField() { return m_phone; }
    TextField& PhoneEntry() { return m_phoneEntry; }
    TextField& UniqueNumberField() { return m_uniqueNumber; }
    ChoiceField& VolumeField(int index) { return *m_volumes[index]; }
    QListWidget& Phones() { return m_phones; }
    ReportList& Recommended() { return m_recommended; }
    QString RecommenderText() const { return m_recommender.Value(); }
    QDateTimeEdit& LastUseField() { return m_lastUse; }

signals:
    /// A customer or his recommender was stored.
    void Saved();

protected:
    bool OnOK() override;
    bool OnCancel() override;

private:
    void LoadPhones();
    void LoadRecommended();
    void ShowRecord(const CustomerRecord& record);
    CustomerRecord ReadRecord() const;
    void UpdateButtons();
    /// Stores the numbers typed before the customer was, now that he is.
    void StorePendingPhones();
    void ListPhone(int id, const QString& number);

    int m_nCustomerID = 0;
    int m_nCompanyID = 0;
    int m_nNewCompanyID = 0;
    int m_nRecommenderID = 0;
    CustomerRecord m_loaded; ///< what the form does not show: the car, the counts it only shows
    std::vector<QString> m_pendingPhones;

    IntField m_id;
    TextField m_name{{.maxLength = 40}};
    TextField m_phone{{.maxLength = 40}};
    ChoiceField m_kind{{"개인", "업소", "법인"}};
    IntField m_useCount;
    IntField m_cancelCount;
    IntField m_pointsPerUse;
    IntField m_points;
    QDateTimeEdit m_firstUse;
    QDateTimeEdit m_lastUse;
    RadioField m_smsRefused{{"아니오", "예"}};
    TextField m_dong{{.maxLength = 40}};
    TextField m_account{{.readOnly = true}};
    TextField m_uniqueNumber{{.maxLength = 9, .digitsOnly = true}};
    ChoiceField m_grade{{"우수", "VIP", "지사", "지부", "본부", "콜센타"}};
    ChoiceField m_volumeA, m_volumeB, m_volumeC;
    ChoiceField* m_volumes[3] = {&m_volumeA, &m_volumeB, &m_volumeC};
    TextField m_address{{.maxLength = 128}};
    MemoField m_memo{3, 512};
    TextField m_recommenderCode{{.readOnly = true}};
    TextField m_recommender{{.readOnly = true}};
    TextField m_phoneEntry{{.maxLength = 40}};
    QListWidget m_phones;
    ReportList m_recommended;
    QPushButton* m_save = nullptr;
    QPushButton* m_findRecommender = nullptr;
    QPushButton* m_recommenderDetail = nullptr;
    QPushButton* m_orders = nullptr;
};
