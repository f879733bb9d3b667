#pragma once

#include "kit/forms/Dialog.h"
#include "kit/lists/ReportList.h"

/// A rider that a notice to terminals goes to.
struct tagRiderMsg
{
    int riderId = 0;
    int riderNumber = 0;
    QString name;
    QString terminal;
};

/// One notice, a title and a text, to the terminals of the chosen riders.
class CDlgRiderMsg : public Dialog
{
    Q_OBJECT
public:
    explicit CDlgRiderMsg(std::vector<tagRiderMsg> riders, QWidget* parent = nullptr);

    /// What the notice's text may hold.
    static constexpr int kMaxContent = 510;

private:
    bool OnOK() override;

    ReportList m_list;
    TextField m_strTitle{{.maxLength = 80}};
    MemoField m_strContent{4};
    std::vector<tagRiderMsg> m_arrRiders;
};

/// Opens the dialog for the riders, in the order given; with none it says so instead.
void SendRiderNotice(const std::vector<tagRiderMsg>& riders, QWidget* parent = nullptr);
