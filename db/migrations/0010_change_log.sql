-- How one desk's work reaches the others. Writers leave LogID and CallGroup empty; see docs/database.md.
CREATE TABLE tbLog (
    NID        bigint GENERATED ALWAYS AS IDENTITY,
    LogID      integer,
    CallGroup  integer,                     -- whose desks read it; 0 for all
    CoID       integer NOT NULL DEFAULT 0,
    GroupID    integer NOT NULL DEFAULT 0,  -- the centre that it concerns; 0 for all
    tbKind     smallint NOT NULL,
    tbID       integer NOT NULL,
    isPda      flag NOT NULL,               -- for riders' terminals
    IsSend     flag NOT NULL,
    WDate      timestamp NOT NULL DEFAULT localtimestamp
) WITH (autovacuum_vacuum_scale_factor = 0, autovacuum_vacuum_threshold = 5000);
CREATE INDEX tbLog_unnumbered ON tbLog (NID) WHERE LogID IS NULL;
CREATE UNIQUE INDEX ON tbLog (LogID) WHERE LogID IS NOT NULL;
CREATE INDEX ON tbLog (CallGroup, LogID) WHERE LogID IS NOT NULL;

-- One row: the last number given. It stays when old rows of tbLog are deleted.
CREATE TABLE tbLogPosition (
    Single  boolean PRIMARY KEY DEFAULT true CHECK (Single),
    LogID   integer NOT NULL DEFAULT 0
);
INSERT INTO tbLogPosition DEFAULT VALUES;
