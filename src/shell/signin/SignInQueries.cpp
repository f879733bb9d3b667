#include "shell/signin/SignInQueries.h"

#include "core/App.h"

SignInAnswer AnswerOf(int returnValue)
{
    constexpr int kUnknownUser = 0;
    constexpr int kUnauthorisedPc = -1;
    if (returnValue > 0)
        return SignInAnswer::SignedIn;
    if (returnValue == kUnknownUser)
        return SignInAnswer::UnknownUser;
    return returnValue == kUnauthorisedPc ? SignInAnswer::UnauthorisedPc : SignInAnswer::Unexpected;
}

std::optional<int> CheckSignIn(const QString& userId, const QString& password)
{
    return theApp.ExecReturn("{? = call bp_LoginAuthLevel2(?,?,?,?)}", userId, password, theApp.m_strHddSerial,
                             theApp.m_strPcName);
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
