#pragma once

#include "kit/forms/Dialog.h"
#include "kit/lists/ReportList.h"

#include <QDateTime>

#include <functional>
#include <optional>
#include <vector>

/// One complaint against a rider or a customer.
struct Complaint
{
    int complaintId = 0;
    QDateTime registeredAt;
    int companyId = 0;
    int subjectId = 0; ///< the rider or the customer
    int userNo = 0;
    QString registrant;
    QString text;
};

/// A complaint's row: the day it was registered, by whom, and its text; every second row shaded.
class ComplaintRow : public RecordOf<Complaint>
{
public:
    explicit ComplaintRow(const Complaint& complaint);
    qint64 Key() const override { return Value().complaintId; }
    void GetItemMetrics(const DrawnCell& drawn, ItemMetrics& metrics) const override;
};

/// The complaints about the person that the owner has open: they are listed, added, changed and deleted here. The
/// window reads its person from the owner whenever it loads or saves; when that person changes, its title and the
/// complaint picked for a change are renewed, so that nobody's complaint is changed under another's name.
class ComplaintsDialog : public Dialog
{
    Q_OBJECT
public:
    struct Subject
    {
        int id = 0; ///< 0 for a caller who is not yet a customer
        QString label;
    };

    void SetSubject(std::function<Subject()> subject) { m_subject = std::move(subject); }
    /// The list afresh for the owner's current person.
    void LoadComplaints();
    int PickedComplaint() const { return m_pickedId; }

signals:
    /// Closed by its own button or Esc, for the owner's toggle button.
    void Closed();

protected:
    /// `name` is the title until a person is known, then `caption` with the person's label for %1. With `keepsPick`,
    /// "수정" without a selected row changes the complaint picked before (or adds one when there is none).
    ComplaintsDialog(const QString& name, const QString& caption, bool keepsPick, QWidget* parent);

    virtual RecordPtr MakeRow(const Complaint& complaint) const = 0;
    virtual std::optional<std::vector<Complaint>> Load(int subjectId) = 0;
    virtual std::optional<int> Save(int complaintId, int subjectId, const QString& text) = 0;
    virtual std::optional<int> Delete(int complaintId) = 0;

    bool OnCancel() override;

private:
    Subject CurrentSubject();
    void Add();
    void Change();
    void Remove();
    /// False, and a box, when the save failed.
    bool SaveText(int complaintId, const QString& emptyMessage);

    QString m_caption;
    bool m_keepsPick;
    std::function<Subject()> m_subject;
    std::optional<int> m_shownSubject;
    QString m_shownLabel;
    int m_pickedId = 0;
    ReportList m_list;
    MemoField m_text{4, 1000};
};
