#include "platform/Profile.h"

#include "platform/Paths.h"
#include "support/Operator.h"

TEST(Profile, FindsHandWrittenKeysInAnyCaseAndFallsBackOnRubbish)
{
    QFile file(Paths::ConfigFolder() + "/korvel.ini");
    ASSERT_TRUE(file.open(QFile::WriteOnly));
    file.write("[setting]\ncolheight=30\nfontsize=big\nshort_0=강남,역삼\n");
    file.close();

    const Setting<int> height{"SETTING", "COLHEIGHT", 23};
    EXPECT_EQ(height.Get(), 30);
    EXPECT_EQ((Setting<int>{"SETTING", "FONTSIZE", 12}.Get()), 12);
    EXPECT_EQ((Setting<QString>{"Setting", "SHORT_0"}.Get()), "강남,역삼");

    height.Set(31);
    EXPECT_EQ((Setting<int>{"Setting", "ColHeight"}.Get()), 31);
}
