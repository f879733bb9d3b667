#pragma once

#include "kit/forms/Dialog.h"

/// The terms that a sender accepts before a bulk or customer SMS; `Run` is true for "동의함".
class CDlgAgree : public Dialog
{
    Q_OBJECT
public:
    explicit CDlgAgree(QWidget* parent = nullptr);

    /// The text as the dialog shows it.
    static QString AgreementText();

private:
    MemoField m_text{12};
};

/// The table of the gateway's result codes.
class CDlgSmsResultCode : public Dialog
{
    Q_OBJECT
public:
    explicit CDlgSmsResultCode(QWidget* parent = nullptr);

    struct Code
    {
        const char* code;
        const char* meaning;
    };
    static const std::vector<Code>& Codes();
};
