/*
 * Exercises the gate that a settlement search has to pass: a period that is in order and not too
 * long, a rest since that gate's last search, and a server that is neither busy nor behind. A
 * refusal returns false and leaves a box, while a pass adds a line to tbLogSearch and starts the
 * rest. Those lines are also what the load of the server is judged by, so a pass can cause the
 * next refusal.
 */
#include "controls/search/SearchGate.h"

#include "platform/Clock.h"
#include "support/Office.h"
#include "support/Operator.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class SearchGates : public OfficeTest
{
protected:
    // The rest is measured by Clock, so Advance lets it go by without sleeping. The destructor
    // sets the real time again for whatever runs next.
    SearchGates() { Clock::Set(QDateTime(QDate(2026, 12, 28), QTime(23, 0))); }
    ~SearchGates() override { Clock::Set(QDateTime::currentDateTime()); }

    static void Advance(int seconds) { Clock::Set(Clock::Now().addSecs(seconds)); }

    int LoggedSearches() { return Number("SELECT count(*) FROM tbLogSearch WHERE Description LIKE '정산 - %'"); }
};

const QDate kFirst(2026, 12, 1);

} // namespace

TEST_F(SearchGates, RefuseABackwardOrTooLongPeriodBeforeAskingTheServer)
{
    // maxDays counts both ends: December 1 to 31 is 31 days and passes, one day more is refused.
    SearchGate centre({.maxDays = 31, .rest = std::chrono::seconds(10)});
    struct Case
    {
        QDate from, to;
        const char* box;
    };
    for (const Case& c : {Case{kFirst, kFirst.addDays(-1), "시작일이 종료일보다 늦습니다. 기간을 확인하십시오."},
                          Case{kFirst, QDate(), "시작일이 종료일보다 늦습니다. 기간을 확인하십시오."},
                          Case{kFirst, kFirst.addDays(31), "최대 31일까지 조회할 수 있습니다."}}) {
        EXPECT_FALSE(centre.Pass(c.from, c.to, "센터정산")) << c.to.toString().toStdString();
        EXPECT_THAT(TakeBoxes(), ElementsAre(c.box));
    }
    // A refused period is neither logged nor followed by a rest, so the operator can correct it
    // and search at once.
    EXPECT_EQ(LoggedSearches(), 0);
    EXPECT_FALSE(centre.IsResting());

    EXPECT_TRUE(centre.Pass(kFirst, kFirst.addDays(30), "센터정산"));
    EXPECT_THAT(TakeBoxes(), IsEmpty());
    EXPECT_EQ(Text("SELECT Description FROM tbLogSearch ORDER BY NID DESC LIMIT 1"),
              "정산 - 센터정산 20261201~20261231");

    SearchGate company({});
    EXPECT_TRUE(company.Pass(kFirst, kFirst.addDays(90), "회사정산"));
}

TEST_F(SearchGates, RestBetweenSearchesForTheViewsTime)
{
    SearchGate company({});
    SearchGate centre({.maxDays = 31, .rest = std::chrono::seconds(10)});
    ASSERT_TRUE(company.Pass(kFirst, kFirst, "회사정산"));
    ASSERT_TRUE(centre.Pass(kFirst, kFirst, "센터정산"));
    EXPECT_TRUE(company.IsResting());

    // A gate without settings rests 3 seconds: 2 are too few, the third is enough. The refused
    // attempt in between does not start the rest again.
    Advance(2);
    EXPECT_FALSE(company.Pass(kFirst, kFirst, "회사정산"));
    EXPECT_THAT(TakeBoxes(), ElementsAre("잠시 후 다시 조회하십시오."));
    Advance(1);
    EXPECT_FALSE(company.IsResting());
    EXPECT_TRUE(company.Pass(kFirst, kFirst, "회사정산"));

    EXPECT_TRUE(centre.IsResting());
    // 3 + 7 makes the 10 seconds of this gate, which the searches of the other gate have not
    // prolonged.
    Advance(7);
    EXPECT_FALSE(centre.IsResting());
    EXPECT_EQ(LoggedSearches(), 3);
}

TEST_F(SearchGates, WaitWhileTheServerIsBusyOrBehindWithTheChangeLog)
{
    SearchGate gate({});
    // Other searches of the log are no settlement searches, and those of a minute ago are over.
    Sql("INSERT INTO tbLogSearch (CoID, CoName, Description, WDate) "
        "SELECT 1, '한빛대리', '고객관리 - 검색버튼', localtimestamp FROM generate_series(1, 20)");
    Sql("INSERT INTO tbLogSearch (CoID, CoName, Description, WDate) "
        "SELECT 1, '한빛대리', '정산 - 회사정산', localtimestamp - interval '1 minute' FROM generate_series(1, 20)");
    // With these seven recent lines the first Pass still succeeds. Its own line makes eight, and
    // that is too many for the next one.
    Sql("INSERT INTO tbLogSearch (CoID, CoName, Description) "
        "SELECT 8, '다른 센터', '정산 - 센터정산' FROM generate_series(1, 7)");
    ASSERT_TRUE(gate.Pass(kFirst, kFirst, "회사정산"));

    // The rest must be over, or its box would come instead of the one about the server's load.
    Advance(3);
    EXPECT_FALSE(gate.Pass(kFirst, kFirst, "회사정산"));
    EXPECT_THAT(TakeBoxes(), ElementsAre("서버 사용량이 많습니다. 잠시 후 다시 조회하십시오."));

    Sql("INSERT INTO tbLog (tbKind, tbID, WDate) "
        "SELECT 3, 0, localtimestamp - interval '1 minute' FROM generate_series(1, 500)");
    // The recent searches are still there, so the server is both busy and behind. The box names
    // the backlog, which therefore takes precedence.
    EXPECT_FALSE(gate.Pass(kFirst, kFirst, "회사정산"));
    EXPECT_THAT(TakeBoxes(), ElementsAre("서버가 처리할 작업이 밀려 있습니다. 잠시 후 다시 조회하십시오."));
    // All but the customer searches match the pattern: 20 old lines, 7 of the other centre and the
    // single pass. The two refusals added none.
    EXPECT_EQ(LoggedSearches(), 20 + 7 + 1);
}
