-- A signed-in desk's session. The desk holds the token; the database keeps only its hash.
CREATE TABLE tbSession (
    SessionID   integer GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
    TokenHash   bytea NOT NULL UNIQUE,
    UserNo      integer NOT NULL REFERENCES tbUser ON DELETE CASCADE,
    CoID        integer NOT NULL REFERENCES tbCompany,
    LoginNo     integer REFERENCES tbLogin ON DELETE SET NULL,
    OpenedAt    timestamp NOT NULL DEFAULT localtimestamp,
    LastUsedAt  timestamp NOT NULL DEFAULT localtimestamp,
    ClosedAt    timestamp
);
CREATE INDEX ON tbSession (LoginNo) WHERE LoginNo IS NOT NULL;

-- Wrong passwords typed for one login id: a run of them within a few minutes locks the id for a while.
CREATE TABLE tbSignInGuard (
    UserID         text PRIMARY KEY,
    Failures       integer NOT NULL DEFAULT 0,
    FirstFailedAt  timestamp,
    LockedUntil    timestamp
);
