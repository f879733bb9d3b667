#pragma once

#include "companies/transfers/AutoFind.h"
#include "controls/edits/ACEdit.h"
#include "kit/forms/Dialog.h"

/// Moves call money from a company of the operator's organisation to a company or a rider, of his organisation or
/// another. It stays open for the next transfer.
class CDlgOtherTransfer : public Dialog
{
    Q_OBJECT
public:
    explicit CDlgOtherTransfer(QWidget* parent = nullptr);

    void Search();
    void OnTransfer();
    /// 0 stands for "전체회사", which is no source.
    void OnSourcePicked(int companyId);

    TransferKind Kind() const { return static_cast<TransferKind>(m_kind.Value()); }
    int SourceId() const { return m_sourceId; }
    int TargetId() const { return m_targetId; }
    CAutoFind& Partners() { return m_partners; }

protected:
    /// 이체하기 sends the transfer and keeps the dialog open.
    bool OnOK() override
    {
        OnTransfer();
        return false;
    }

private:
    void FillSourceList();
    void OnSourceMenu();
    void ShowBalance();
    void OnPartnerPicked();
    void ClearTarget();

    int m_sourceId = 0;
    int m_targetId = 0;
    PendingRequest m_pending;

    TextField m_search{{.maxLength = 80}};
    Button m_searchButton{"검색"};
    RadioField m_kind{{"자사", "타사", "자기사", "타기사"}};
    CACEdit m_source;
    Button m_sourceMenu{"▼"};
    TextField m_targetName{{.readOnly = true}};
    TextField m_balance{{.readOnly = true}};
    IntField m_amount{0};
    TextField m_memo{{.maxLength = 1000}};
    TextField m_reason{{.maxLength = 1000}};
    CAutoFind m_partners{this};
};
