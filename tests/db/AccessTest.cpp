#include "support/Office.h"

// What the program's own role may not do, whatever a desk sends. The tables, columns and functions to check are read
// from the catalog, so that a table or procedure added later is held to the same rules.
class Access : public DatabaseTest
{
protected:
    // The ledgers: every table that the audit sums, and every table whose rows a trigger refuses to change.
    std::vector<QString> Ledgers()
    {
        return Sql(R"(
            SELECT DISTINCT c.relname::text
            FROM pg_rewrite r
            JOIN pg_depend d ON d.classid = 'pg_rewrite'::regclass AND d.objid = r.oid
            JOIN pg_class c ON c.oid = d.refobjid AND c.relkind = 'r'
            WHERE r.ev_class = 'vwAudit'::regclass
              AND NOT EXISTS (SELECT FROM pg_trigger t
                              WHERE t.tgrelid = c.oid AND t.tgfoid = 'tg_RefuseMoneyChange'::regproc
                                AND t.tgtype & 8 = 0)
            UNION
            SELECT t.tgrelid::regclass::text FROM pg_trigger t
            WHERE t.tgfoid = 'tg_RefuseMoneyChange'::regproc AND t.tgtype & 8 <> 0
            ORDER BY 1)")
            .Values<QString>();
    }

    // The statements of `statements` that the program's role could run; each should be refused for want of a right.
    std::vector<QString> Allowed(const std::vector<QString>& statements)
    {
        auto desk = Connect();
        std::vector<QString> allowed;
        for (const QString& statement : statements) {
            const odbc::Result result = desk.Run(statement);
            if (result || result.Diagnostics().empty() || result.Diagnostics().front().state != "42501")
                allowed.push_back(statement +
                                  (result ? QString(": ran") : ": " + result.Diagnostics().front().message));
        }
        return allowed;
    }
};

TEST_F(Access, NoHashOfAPasswordOrCodeCanBeRead)
{
    const auto columns = Sql(R"(
        SELECT a.attrelid::regclass::text || ' ' || quote_ident(a.attname)
        FROM pg_attribute a JOIN pg_class c ON c.oid = a.attrelid
        WHERE c.relnamespace IN ('dbo'::regnamespace, 'public'::regnamespace) AND c.relkind IN ('r', 'v', 'm', 'p')
          AND a.attnum > 0 AND NOT a.attisdropped AND a.attname ~* '(hash|passw|pwd)')")
                             .Values<QString>();
    EXPECT_THAT(columns, testing::IsSupersetOf({"tbuser passwordhash", "tbuser apppasswordhash"}));
    std::vector<QString> reads;
    for (const QString& column : columns) {
        const QString table = column.section(' ', 0, 0);
        reads.push_back("SELECT " + column.section(' ', 1) + " FROM " + table + " LIMIT 0");
        reads.push_back("SELECT " + table + " FROM " + table + " LIMIT 0");
    }
    EXPECT_THAT(Allowed(reads), IsEmpty());

    // Nor through a procedure that it may call. The sign-in's rights keep a password column, always empty.
    EXPECT_THAT(Sql(R"(
        SELECT p.proname || '.' || name
        FROM pg_proc p, unnest(p.proargnames, p.proargmodes) AS arg(name, mode)
        WHERE p.pronamespace = 'dbo'::regnamespace AND has_function_privilege('korvel', p.oid, 'EXECUTE')
          AND mode IN ('o', 'b', 't') AND name ~* '(hash|pwd)')")
                    .Values<QString>(),
                IsEmpty());
    EXPECT_EQ(Connect()
                  .Run("SELECT Password FROM bp_GetEmployeePermition2(?, ?)", Sample::kAdmin, Sample::Password())
                  .Value<QString>(),
              QString());
}

TEST_F(Access, ALedgerRowIsNeitherChangedNorDeletedNorWrittenOutsideTheProcedures)
{
    const auto ledgers = Ledgers();
    EXPECT_THAT(ledgers, testing::IsSupersetOf({"tbtongjang", "tbcallmoney", "tbsmscoin", "tbcash"}));
    std::vector<QString> changes;
    for (const QString& ledger : ledgers) {
        const QString column =
            Text("SELECT attname::text FROM pg_attribute WHERE attrelid = ?::regclass AND attnum = 1", ledger);
        changes.push_back(QString("UPDATE %1 SET %2 = %2 WHERE false").arg(ledger, column));
        changes.push_back(QString("DELETE FROM %1 WHERE false").arg(ledger));
        changes.push_back(QString("TRUNCATE %1").arg(ledger));
        changes.push_back(QString("INSERT INTO %1 SELECT (NULL::%1).* WHERE false").arg(ledger));
    }
    EXPECT_THAT(Allowed(changes), IsEmpty());
}

TEST_F(Access, TheSchemaCannotBeChanged)
{
    // Held where the deployer is no superuser, as in an office, so that nothing passes for the deployer's powers.
    EXPECT_EQ(Number("SELECT rolsuper::integer FROM pg_roles WHERE rolname = current_user"), 0);

    std::vector<QString> changes;
    for (const QString schema : {"dbo", "public", "senddata", "crypto", "pg_temp"}) {
        changes.push_back(QString("CREATE FUNCTION %1.f() RETURNS integer LANGUAGE sql AS 'SELECT 1'").arg(schema));
        changes.push_back(
            QString("CREATE FUNCTION %1.f() RETURNS integer LANGUAGE plpgsql AS 'BEGIN RETURN 1; END'").arg(schema));
    }
    for (const QString schema : {"dbo", "public", "senddata"}) {
        changes.push_back(QString("CREATE TABLE %1.t (a integer)").arg(schema));
        changes.push_back(QString("CREATE VIEW %1.v AS SELECT 1 AS a").arg(schema));
        changes.push_back(QString("CREATE SEQUENCE %1.s").arg(schema));
    }
    changes.push_back("CREATE TEMPORARY TABLE t (a integer)");
    // (An anonymous block it may still run where the deployer is no superuser: it runs with the role's own rights
    // and leaves nothing behind.)
    changes.push_back("CREATE SCHEMA mine");
    changes.push_back("CREATE TRIGGER t BEFORE INSERT ON tbLog EXECUTE FUNCTION tg_RefuseMoneyChange()");
    changes.push_back("CREATE INDEX ON tbOrder (OrderID)");
    changes.push_back("ALTER TABLE tbOrder ADD COLUMN x integer");
    changes.push_back("ALTER TABLE tbCompany DISABLE TRIGGER USER");
    changes.push_back("ALTER VIEW vwAudit RENAME TO a");
    changes.push_back("DROP TABLE tbTongjang");
    changes.push_back("DROP VIEW vwAudit");
    changes.push_back("DROP FUNCTION tg_RefuseMoneyChange CASCADE");
    EXPECT_THAT(Allowed(changes), IsEmpty());

    // Nothing in the two schemas belongs to it: an owner could change or drop the thing.
    EXPECT_THAT(Sql(R"(
        SELECT relname::text FROM pg_class
        WHERE relnamespace IN ('dbo'::regnamespace, 'public'::regnamespace) AND pg_has_role('korvel', relowner, 'USAGE')
        UNION ALL
        SELECT proname::text FROM pg_proc
        WHERE pronamespace IN ('dbo'::regnamespace, 'public'::regnamespace) AND pg_has_role('korvel', proowner, 'USAGE')
        UNION ALL
        SELECT nspname::text FROM pg_namespace
        WHERE nspname IN ('dbo', 'public', 'senddata') AND pg_has_role('korvel', nspowner, 'USAGE'))")
                    .Values<QString>(),
                IsEmpty());
}

TEST_F(Access, OnlyTheProceduresCanBeCalled)
{
    // Parts of procedures, triggers and the extensions' functions alike.
    EXPECT_THAT(Sql(R"(
        SELECT oid::regprocedure::text FROM pg_proc
        WHERE pronamespace IN ('dbo'::regnamespace, 'public'::regnamespace)
          AND has_function_privilege('korvel', oid, 'EXECUTE') AND proname !~ '^(bp|br|rp|tp|wgm)_')")
                    .Values<QString>(),
                IsEmpty());
    EXPECT_THAT(Allowed({"SELECT fn_Digits('010-1111-2222')", "SELECT crypto.crypt('x', crypto.gen_salt('bf'))",
                         "SELECT crypto.gen_random_bytes(16)", "SELECT fn_HashPassword('x')"}),
                IsEmpty());
    EXPECT_TRUE(Connect().Run("SELECT * FROM bp_GetLogPosition()"));
}

// The change log is numbered under a lock that no connection of the program's role can take and hold, or it would
// stall every desk's read, as a pause row once did.
TEST_F(Access, NoLockThatTheRoleMayTakeHoldsUpTheChangeLog)
{
    auto intruder = Connect(Bound::Nobody());
    ASSERT_TRUE(intruder.Run("SELECT pg_advisory_lock('tbLog'::regclass::bigint)"));
    EXPECT_THAT(Allowed({"SELECT * FROM tbLogPosition FOR NO KEY UPDATE"}), IsEmpty());

    Sql("INSERT INTO tbLog (tbKind, CoID, tbID) VALUES (1, 1, 1)");
    auto desk = Connect();
    ASSERT_TRUE(desk.Run("SET statement_timeout = '5s'"));
    const int before = Number("SELECT LogID FROM tbLogPosition");
    EXPECT_TRUE(desk.Run("SELECT * FROM bp_NextLogID3(10002, 0, 0)"));
    EXPECT_GT(Number("SELECT LogID FROM tbLogPosition"), before);
    EXPECT_EQ(Number("SELECT count(*) FROM tbLog WHERE LogID IS NULL"), 0);
}
