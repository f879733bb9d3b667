// What the card gateway's pages may answer, read as each caller reads it: the cancel page's JSON or loose text, and
// the payment and registration pages' values read on one after another. Nothing may crash, loop or give a value that
// the reply does not hold.
#include "companies/cards/CardForms.h"
#include "reception/order/CardGateway.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray reply(reinterpret_cast<const char*>(data), qsizetype(size));
    if (const std::optional<GatewayAnswer> answer = ParseGatewayAnswer(reply))
        if (answer->code.size() > reply.size() || answer->message.size() > reply.size())
            std::abort();
    std::optional<CardReply> answer = ReadCardReply(reply);
    if (!answer)
        return 0;
    for (const QString& value : {answer->code, answer->message})
        if (!answer->text.contains(value))
            std::abort();
    // The payment page's further values come after the result, each read from where the last one ended.
    for (const char* name : {"TID", "Amt", "AuthDate", "ResultCode"}) {
        const qsizetype from = answer->next;
        const QString value = FindReplyValue(answer->text, name, answer->next);
        if (answer->next < from || answer->next > answer->text.size() || !answer->text.contains(value))
            std::abort();
    }
    return 0;
}
