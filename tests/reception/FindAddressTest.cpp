#include "reception/maps/DlgFindAddress.h"

#include "reception/ReceptionTesting.h"
#include "reception/maps/MapService.h"
#include "support/Operator.h"
#include "support/Peers.h"

#include <QAbstractItemView>
#include <QFile>
#include <QSignalSpy>

TEST(FindAddress, ListsAddressesThenPlacesAndHandsTheChosenOneToTheOwner)
{
    StandInWebServer server(RecordedMapSearch);
    kMapSearchAddress.Set(server.Address());
    kMapSearchKey.Set("0123456789abcdef0123456789abcdef");

    QWidget owner;
    owner.show();
    CDlgFindAddress found(&owner);
    QSignalSpy chosen(&found, &CDlgFindAddress::AddressChosen);
    found.m_nTarget = 1;
    ASSERT_TRUE(found.Search("시청"));
    found.ShowBelow(owner, {300, 200});
    ReportList& list = found.List();
    ASSERT_EQ(list.RowCount(), 5);
    EXPECT_EQ(list.CellAt(1, 0).text, "서울특별시청");
    EXPECT_EQ(list.CellAt(3, 0).text, "역삼역 2호선");
    EXPECT_EQ(list.CellAt(3, 1).text, "서울 강남구 역삼동 804");

    list.View().setFocus();
    QTest::keyClick(&list.View(), Qt::Key_Return);
    EXPECT_EQ(chosen.size(), 0) << "nothing selected";

    list.SelectRow(0);
    QTest::keyClick(&list.View(), Qt::Key_Return);
    ASSERT_TRUE(chosen.wait(1000));
    EXPECT_EQ(chosen.takeFirst().at(0).toInt(), 1);
    EXPECT_EQ(found.m_strAddress, "서울 중구 태평로1가 31");
    EXPECT_EQ(found.m_nLat, 37566501);
    EXPECT_EQ(found.m_nLng, 126977966);

    // A keyword search alone adds to the list and keeps the choice.
    EXPECT_EQ(found.SearchKeyword("역삼역"), 2);
    EXPECT_EQ(list.RowCount(), 7);
    EXPECT_EQ(found.m_nLat, 37566501);
    kMapSearchKey.Set({});
}
