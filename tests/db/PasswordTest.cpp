/*
 * Stores three hashes in a temporary table and tries typed passwords against each.
 */
#include "support/Office.h"

class Passwords : public DatabaseTest
{
};

// A password matches only itself, however long, and a hash made before the digest still lets its owner in.
TEST_F(Passwords, MatchOnlyThemselvesPastSeventyTwoBytesAndOldHashesStillWork)
{
    // bcrypt reads no more than 72 bytes, so "right" and "wrong" differ only past its reach.
    const QString shared(72, 'a');
    // Four syllables of three UTF-8 bytes, ten times over, make 120 bytes in 40 characters.
    const QString korean = QString("비밀번호").repeated(10);
    Sql("CREATE TEMPORARY TABLE Hashes AS SELECT ?::text AS Name, fn_HashPassword(?) AS Hash "
        "UNION ALL SELECT 'korean', fn_HashPassword(?) UNION ALL SELECT 'old', crypto.crypt('hunter2', "
        "crypto.gen_salt('bf', 4))",
        "long", shared + "right", korean);

    const struct
    {
        const char* hash;
        QString typed;
        bool matches;
    } cases[] = {
        {"long", shared + "right", true}, {"long", shared + "wrong", false},
        {"long", shared, false},          {"long", "", false},
        {"korean", korean, true},         {"korean", korean + "!", false},
        {"old", "hunter2", true},         {"old", "hunter3", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Number("SELECT fn_PasswordMatches(?, Hash)::integer FROM Hashes WHERE Name = ?", c.typed, c.hash),
                  c.matches)
            << c.hash << " hash, typed " << c.typed.size() << " characters";
    // The two hashes that fn_HashPassword made carry the new prefix; in LIKE only % is a wildcard
    // here.
    EXPECT_EQ(Number("SELECT count(*)::integer FROM Hashes WHERE Name <> 'old' AND Hash LIKE 'sha256+$2a$%'"), 2);
}
