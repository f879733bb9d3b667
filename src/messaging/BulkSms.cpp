#include "messaging/BulkSms.h"

#include "core/App.h"
#include "kit/Boxes.h"
#include "messaging/DlgCuSms.h"
#include "messaging/SmsQueries.h"
#include "platform/Clock.h"
#include "platform/Format.h"

#include <QLabel>
#include <QProgressBar>

#include <algorithm>
#include <cmath>
#include <set>

namespace {

constexpr int kMostProgressSteps = 65000;
constexpr int kNumbersPerStatement = 1000;

class Progress
{
public:
    explicit Progress(const BulkSmsOptions& options) : m_bar(options.progress), m_status(options.status) {}

    void Start(int count)
    {
        if (m_bar) {
            m_bar->setRange(0, std::min(count, kMostProgressSteps));
            m_bar->setValue(0);
        }
    }
    void Step(int done)
    {
        if (m_bar)
            m_bar->setValue(std::min(done, kMostProgressSteps));
    }
    void Say(const QString& text)
    {
        if (m_status)
            m_status->setText(text);
    }

private:
    QProgressBar* m_bar;
    QLabel* m_status;
};

} // namespace

int BulkSmsCost(int count, double unitPrice)
{
    // The price is kept to the jeon; counting in jeon keeps 10 messages at 1.10 won at 11 won, not 12.
    const qint64 jeon = qint64(count) * std::llround(unitPrice * 100);
    return int((jeon + 99) / 100);
}

QString SmsNumber(const QString& typed)
{
    QString digits;
    for (const QChar c : typed)
        if (c >= '0' && c <= '9')
            digits += c;
    return digits.left(39);
}

BulkSmsResult SendBulkSms(const std::vector<QString>& typed, const BulkSmsOptions& options)
{
    std::vector<QString> numbers;
    for (const QString& number : typed)
        if (QString digits = SmsNumber(number); !digits.isEmpty())
            numbers.push_back(std::move(digits));
    const int count = options.count.value_or(int(typed.size()));
    const int copied = int(numbers.size());
    const bool inCoins = options.wording != BulkSmsWording::Messages;

    // Each screen says so in its own words, before composing and, when another desk spent the money meanwhile, after.
    const auto sayShortOfMoney = [&](qint64 balance) {
        if (options.wording == BulkSmsWording::Riders)
            Say("금액이 부족 합니다.");
        else
            Say(Format(inCoins ? "금액이 부족합니다.\r\n현재잔액 : %d 코인"
                               : "SMS건수가 부족합니다.\r\n현재잔액 : %d 건",
                       balance));
    };
    const qint64 balance = theApp.GetCallMoney(options.companyId);
    if (BulkSmsCost(count, theApp.m_fSmsUnitPrice) > balance) {
        sayShortOfMoney(balance);
        return {BulkSmsOutcome::ShortOfMoney};
    }
    const auto stage = [&](BulkSmsStage reached) { return !options.onStage || options.onStage(reached); };
    if (!stage(BulkSmsStage::Preparing))
        return {BulkSmsOutcome::Cancelled};
    Progress progress(options);
    progress.Start(count);
    progress.Say(Format("%d 건이 선택 되었습니다. 문자발송을 준비 중입니다.", count));

    CDlgCuSms compose;
    compose.m_strReply = theApp.m_strCompanyTel;
    compose.m_nRemaining = int(options.remaining.value_or(balance));
    compose.m_nTotal = count;
    if (!compose.Run())
        return {BulkSmsOutcome::Cancelled};

    const BulkSmsMessage message{
        .count = count,
        .text = compose.m_strMessage,
        .reply = compose.m_strReply,
        .userId = theApp.m_strUserID,
        .reserved = options.reservable && compose.m_bReserve,
        .sendTime = (options.reservable ? compose.m_tmReserve : Clock::Now()).toString("yyyy-MM-dd HH:mm"),
        .companyId = options.companyId,
        .eachNumberGiven = options.eachNumberGiven};
    const int messageId = CreateBulkSmsMessage(message).value_or(0);
    if (messageId <= 0)
        return {BulkSmsOutcome::Failed};

    stage(BulkSmsStage::Copying);
    progress.Say(Format("%d 건이 선택 되었습니다. 임시저장 중입니다.", count));
    const QString table = SmsTempTable(options.companyId, messageId);
    if (!CreateSmsTempTable(table))
        return {BulkSmsOutcome::Failed, messageId};
    // From here on a failed step has shown its error; the sending stays unqueued and the table goes.
    const auto fail = [&] {
        DropSmsTempTable(table);
        return BulkSmsResult{BulkSmsOutcome::Failed, messageId};
    };
    for (int done = 0; done < copied;) {
        const int next = std::min(done + kNumbersPerStatement, copied);
        if (!AddSmsTempNumbers(table, {numbers.begin() + done, numbers.begin() + next})) {
            Warn(Format("전화번호 전송 중 오류-%d", done), "전송실패");
            return fail();
        }
        done = next;
        progress.Step(done);
    }
    // A history that could not be written has shown why; the sending goes on.
    if (options.writesCustomerHistory)
        WriteCustomerSmsHistory(table);
    stage(BulkSmsStage::RemovingRefusers);
    progress.Say(Format("%d 건이 선택 되었습니다. 수신거부자및 중복데이터 처리 중입니다.", copied));
    if (options.removeRefusers && !RemoveSmsRefusers(table, options.companyId))
        return fail();
    const QueuedBulkSms sent = QueueBulkSms(table, messageId, message);
    if (!sent.queued) {
        const BulkSmsResult failed = fail();
        if (!sent.shortOfMoney)
            return failed;
        sayShortOfMoney(theApp.GetCallMoney(options.companyId));
        return {BulkSmsOutcome::ShortOfMoney, messageId};
    }
    const int queued = *sent.queued;
    DropSmsTempTable(table);

    // The box counts the numbers handed over; the queue holds each of them once, refusers left out, and charges that,
    // which the box then tells apart.
    progress.Step(copied);
    stage(BulkSmsStage::Done);
    const QString done = Format("%d건 전송이완료 되었습니다.", copied);
    progress.Say(done);
    QString told = inCoins ? Format("%d건 전송완료", copied) : done;
    if (queued != copied) {
        const int distinct = int(std::set<QString>(numbers.begin(), numbers.end()).size());
        if (const int repeated = copied - distinct; repeated > 0)
            told += Format("\n같은 번호 %d건은 한 번만 보냈습니다.", repeated);
        if (const int refused = distinct - queued; refused > 0)
            told += Format("\n수신거부 번호 %d건은 보내지 않았습니다.", refused);
        told += Format("\n보낸 문자 %d건", queued);
    }
    Say(told);
    return {BulkSmsOutcome::Sent, messageId, copied, queued};
}
