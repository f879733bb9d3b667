#include "shell/signin/SignInQueries.h"

#include "core/App.h"
#include "kit/Boxes.h"

SignInAnswer AnswerOf(int returnValue)
{
    constexpr int kUnknownUser = 0;
    constexpr int kUnauthorisedPc = -1;
    constexpr int kLocked = -2;
    if (returnValue > 0)
        return SignInAnswer::SignedIn;
    switch (returnValue) {
    case kUnknownUser: return SignInAnswer::UnknownUser;
    case kUnauthorisedPc: return SignInAnswer::UnauthorisedPc;
    case kLocked: return SignInAnswer::Locked;
    default: return SignInAnswer::Unexpected;
    }
}

std::optional<SignInResult> CheckSignIn(const QString& userId, const QString& password)
{
    odbc::Result result = theApp.Lookup("{ call bp_LoginAuthLevel2(?,?,?,?) }", userId, password, theApp.m_strHddSerial,
                                        theApp.m_strPcName);
    if (!result)
        return std::nullopt;
    return result.Row(&SignInResult::answer, &SignInResult::sessionToken).value_or(SignInResult{.answer = -99});
}

bool BindDesk(const QString& sessionToken)
{
    odbc::SetDeskSession(sessionToken);
    if (theApp.Connection().Bind(sessionToken))
        return true;
    odbc::SetDeskSession({});
    ShowError(kSessionEndedText, "오류");
    return false;
}

unsigned RecordLogin(const QString& userId, int companyId, SignInKind kind, const QString& diskSerial,
                     const QString& pcName)
{
    const auto number = theApp.ExecReturn("{? = call bp_CenterLogin(?,?,?,?,?,?)}", companyId, userId, pcName,
                                          static_cast<int>(kind), QStringLiteral("RESERVED"), diskSerial);
    return number && *number > 0 ? static_cast<unsigned>(*number) : 0;
}

bool CloseSignInRecord(unsigned sessionNo)
{
    return static_cast<bool>(theApp.Query("{ call bp_CenterLogout(?) }", static_cast<int>(sessionNo)));
}
