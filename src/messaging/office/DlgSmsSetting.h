#pragma once

#include "kit/forms/Dialog.h"
#include "messaging/office/OfficeQueries.h"

#include <limits>

/// A company's happy-call texts: what the customer gets at a dispatch and a cancellation, and the reserved texts for
/// new, finished and cancelled customers. The database composes and queues the messages.
class CDlgSmsSetting : public Dialog
{
    Q_OBJECT
public:
    explicit CDlgSmsSetting(int companyId, QWidget* parent = nullptr);

protected:
    bool OnOK() override;

private:
    /// One text with its byte counter, which counts as the SMS editors do.
    struct TextWithCounter
    {
        explicit TextWithCounter(bool limited);
        /// Shows a stored text as it is, even one longer than an SMS: only typing is held to the limit.
        void Show(const QString& stored);
        MemoField text;
        Label counter;
        bool limited;
        QString last; ///< the text before the latest edit
    };
    void Load();
    LayoutItem Line(TextWithCounter& text, CheckField& on, QWidget* time = nullptr);

    int m_nCompanyID;
    TextWithCounter m_dispatch{true}, m_cancel{false}, m_new{true}, m_finished{true}, m_cancelled{true};
    CheckField m_dispatchOn{"사용"}, m_cancelOn{"사용"}, m_newOn{"사용"}, m_finishedOn{"사용"}, m_cancelledOn{"사용"};
    IntField m_delay{1, 0, std::numeric_limits<int>::max()}; ///< minutes, digits only
    TimeField m_newAt, m_finishedAt, m_cancelledAt;
};
