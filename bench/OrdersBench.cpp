#include "bench/Figures.h"
#include "platform/Format.h"
#include "support/Office.h"

#include <malloc.h>

namespace {

constexpr int kOrders = 50'000;

/// A night of a big office: every one of its orders is still on the board.
class BigNight : public OfficeTest
{
public:
    BigNight() : OfficeTest({"riders=2000", "customers=20000", "orders=50000", "past_orders=0"}) {}

    /// The call that the document makes, as psql makes it on a connection bound to the desk's session.
    QString OrdersCall() const
    {
        return Format("SELECT bp_BindSession('%s'); SELECT * FROM dbo.bp_GetAllOrder4(%d, %d, %d, %d, %d, %d)",
                      SessionOf(theApp.m_strUserID), static_cast<int>(theApp.m_nOrgLevel), theApp.m_nCompanyID,
                      theApp.m_nInGroupID, theApp.m_nCenterID, theApp.CallBranchId(), theApp.m_nUserNo);
    }
};

double MegabytesInUse()
{
    return static_cast<double>(mallinfo2().uordblks) / (1024 * 1024);
}

} // namespace

TEST_F(BigNight, load_orders_vs_psql)
{
    ASSERT_EQ(theApp.Doc().Orders().size(), size_t{kOrders});
    const QString call = OrdersCall();
    const auto loadAll = [] { return Seconds([] { theApp.Doc().LoadAllOrders(); }); };
    const auto psql = [&] { return PsqlSeconds(DatabaseName(), call); };
    Report("load_orders_vs_psql", Ratio(9, loadAll, psql), 1.0);
    EXPECT_EQ(theApp.Doc().Orders().size(), size_t{kOrders});
}

TEST_F(BigNight, orders_50k_megabytes)
{
    // The branch's desk sees none of the orders; once its user belongs to the head office, what the heap grows by is
    // theirs.
    SignIn(Sample::kBranchOperator);
    ASSERT_THAT(theApp.Doc().Orders(), IsEmpty());
    const double before = MegabytesInUse();
    Sql("UPDATE tbUser SET ChID = NULL WHERE UserID = ?", Sample::kBranchOperator);
    theApp.m_nUserScope = 0;
    theApp.Doc().LoadAllOrders();
    const double after = MegabytesInUse();
    ASSERT_EQ(theApp.Doc().Orders().size(), size_t{kOrders});
    Report("orders_50k_megabytes", after - before, 150);
}
