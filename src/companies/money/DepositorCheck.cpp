/*
 * Builds the form for the depositor inquiry and reads its JSON reply. The reply is parsed as a
 * stream of events: the reader remembers the latest key of the top-level object and takes a value
 * only if key and type both fit. Whatever can't be read ends as not passed.
 */
#include "companies/money/DepositorCheck.h"

#include "companies/money/PostForm.h"

#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>

#include <optional>
#include <string>

namespace {

/// Keeps the members of the top-level object that the check reads; nested values are passed over.
struct ReplyReader : rapidjson::BaseReaderHandler<rapidjson::UTF8<>, ReplyReader>
{
    // Counts open objects and arrays alike; 1 means directly inside the top-level value.
    int depth = 0;
    std::string key;
    std::optional<bool> result;
    std::optional<QString> message;
    std::optional<QString> depositor;
    bool topIsObject = false;

    // Also receives the events without a handler of their own, such as numbers and null. Each
    // value uses up its key, so the key can't stick to a later one.
    bool Default()
    {
        key.clear();
        return true;
    }
    bool Bool(bool value)
    {
        if (depth == 1 && key == "result")
            result = value;
        return Default();
    }
    bool String(const char* text, rapidjson::SizeType length, bool)
    {
        if (depth == 1 && key == "msg")
            message = QString::fromUtf8(text, length);
        if (depth == 1 && key == "depositor")
            depositor = QString::fromUtf8(text, length);
        return Default();
    }
    bool Key(const char* text, rapidjson::SizeType length, bool)
    {
        if (depth == 1)
            key.assign(text, length);
        return true;
    }
    bool StartObject()
    {
        topIsObject = topIsObject || depth == 0;
        ++depth;
        key.clear();
        return true;
    }
    bool EndObject(rapidjson::SizeType)
    {
        --depth;
        return Default();
    }
    bool StartArray()
    {
        // Arrays count as a level too, so the text in "msg":["a"] arrives at depth 2 and isn't
        // taken as the message.
        ++depth;
        key.clear();
        return true;
    }
    bool EndArray(rapidjson::SizeType)
    {
        --depth;
        return Default();
    }
};

} // namespace

DepositorReply ParseDepositorReply(const QByteArray& reply)
{
    DepositorReply parsed;
    if (reply.isEmpty())
        return parsed;
    ReplyReader handler;
    rapidjson::Reader reader;
    rapidjson::MemoryStream bytes(reply.constData(), static_cast<size_t>(reply.size()));
    // Members may have been collected before the error turns up, as in a reply cut off after
    // "result":true. They are dropped, and the defaults stand: not passed, with the network error
    // text.
    if (reader.Parse(bytes, handler).IsError() || !handler.topIsObject)
        return parsed;
    parsed.passed = handler.result.value_or(false);
    parsed.message = handler.message.value_or(parsed.message);
    parsed.depositor = handler.depositor.value_or(QString());
    return parsed;
}

DepositorForm MakeDepositorForm(int bankCode, const QString& account)
{
    const QString digits = QString(account).remove('-');
    // The form has three digits for the code, padded with zeros: 4 goes out as 004, and 1000
    // wouldn't fit.
    if (bankCode < 1 || bankCode > 999)
        return {{}, "**인증할 계좌 은행코드가 확인되지 않습니다."};
    if (digits.isEmpty())
        return {{}, "**인증할 계좌번호가 확인되지 않습니다."};
    // The account goes encoded, so that nothing typed into it can add a field of its own.
    return {QString("bank_code=%1&account=%2").arg(bankCode, 3, 10, QChar('0')).arg(FormValue(digits)), {}};
}
