#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

inline const QString kNetworkError = "**네트워크 오류!!";

/// What the bank's inquiry page said of an account.
struct DepositorReply
{
    bool passed = false;
    QString message = kNetworkError;
    QString depositor;
};

/// Reads the page's JSON; a member that is missing or of another type counts as absent, so a reply that is no JSON,
/// or whose "result" is not the boolean true, has not passed.
DepositorReply ParseDepositorReply(const QByteArray& reply);

/// "bank_code=004&account=…": the account without dashes. Nothing when the bank code or the account is unusable, with
/// the text that tells why.
struct DepositorForm
{
    QString form;
    QString refusal;
};
DepositorForm MakeDepositorForm(int bankCode, const QString& account);
