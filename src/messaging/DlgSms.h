#pragma once

#include "core/database/Requests.h"
#include "kit/forms/Dialog.h"
#include "messaging/SmsEditor.h"

#include <functional>
#include <optional>

/// One SMS to one number. The caller fills in the numbers, and may give a ready text with its byte count; `Run` is true
/// when the message was queued.
class CDlgSms : public Dialog
{
    Q_OBJECT
public:
    explicit CDlgSms(QWidget* parent = nullptr);

    QString m_strReceiver;
    QString m_strMessage;
    QString m_strReply;
    int m_nMessageBytes = 0;
    /// For a receiver that this desk may not know: `m_strReceiver` is then only what the operator sees (the mask) and
    /// cannot be edited, and this queues the message to the real number, answering as `QueueSingleSms` does.
    std::function<std::optional<int>(const QString& message, const QString& reply, PendingRequest& request)>
        m_sendToHidden;

protected:
    void showEvent(QShowEvent* event) override;
    bool OnOK() override;

private:
    /// The sending under way, which a retry after a lost link sends again under the same id.
    PendingRequest m_request;
    SmsEditor m_editor;
    TextField m_receiver{{.maxLength = 40, .digitsOnly = true}};
    TextField m_reply{{.maxLength = 40, .digitsOnly = true}};
    bool m_shown = false;
};

/// The one way the desk's screens write a single SMS: to `receiver`, answered at `reply`. True when it was queued.
bool OpenSms(const QString& receiver, const QString& reply, QWidget* parent);
