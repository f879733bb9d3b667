/*
 * Queries the catalogue for the functions in vwOwnFunctions, expecting no offenders.
 */
#include "support/Office.h"

using Functions = DatabaseTest;

// A deploy creates functions without looking at their bodies.
TEST_F(Functions, EveryBodyFitsTheTables)
{
    // A trigger function is checked once for each table whose trigger calls it; any other function
    // goes in with relation 0.
    EXPECT_THAT(Sql(R"(
        SELECT f.proname || ', line ' || coalesce(problem.lineno, 0) || ': ' || problem.message
        FROM vwOwnFunctions f
        JOIN pg_language l ON l.oid = f.prolang AND l.lanname = 'plpgsql'
        LEFT JOIN pg_trigger t ON t.tgfoid = f.oid
        CROSS JOIN checks.plpgsql_check_function_tb(f.oid::regprocedure, coalesce(t.tgrelid, 0), extra_warnings => false) problem)")
                    .Values<QString>(),
                IsEmpty());
    // The validator reports a bad body by raising an error, so there is no list to compare.
    Sql("SELECT fmgr_sql_validator(f.oid) FROM vwOwnFunctions f JOIN pg_language l ON l.oid = f.prolang "
        "WHERE l.lanname = 'sql'");
}

TEST_F(Functions, ProceduresTakeOnlyTypesThatABoundValueResolvesTo)
{
    // && is array overlap, so one such argument is enough.
    EXPECT_THAT(Sql("SELECT p.proname FROM vwOwnFunctions f JOIN pg_proc p USING (oid) WHERE p.proname !~ '^fn_' "
                    "AND p.proargtypes::oid[] && ARRAY['smallint', 'boolean', 'flag']::regtype[]::oid[]")
                    .Values<QString>(),
                IsEmpty());
}
