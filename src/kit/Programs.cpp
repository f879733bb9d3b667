#include "kit/Programs.h"

#include "kit/Boxes.h"
#include "platform/Desktop.h"
#include "platform/WebAddress.h"

bool StartProgram(const QString& name, const QString& program, const QStringList& arguments,
                  const QStringList& environment, const QByteArray& input)
{
    if (Desktop::Start(program, arguments, environment, input))
        return true;
    Warn(QString("[%1] 프로그램을 실행할 수 없습니다.\n%2").arg(name, program));
    return false;
}

bool OpenPageOrSay(const QUrl& address)
{
    if (OpenPage(address))
        return true;
    Warn("[웹 브라우저] 프로그램을 실행할 수 없습니다.\n" + address.toString());
    return false;
}
