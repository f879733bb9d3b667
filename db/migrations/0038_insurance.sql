-- Wrong insurance passwords, counted for each user and call group as tbSignInGuard counts sign-ins.
CREATE TABLE tbBohumPassGuard (
    UserNo         integer NOT NULL REFERENCES tbUser ON DELETE CASCADE,
    GroupID        integer NOT NULL REFERENCES tbCallGroup,
    Failures       integer NOT NULL DEFAULT 0,
    FirstFailedAt  timestamp,
    LockedUntil    timestamp,
    PRIMARY KEY (UserNo, GroupID)
);

-- The sessions that have given their call group's insurance password: the insurance screen's calls need it.
CREATE TABLE tbBohumPassed (
    SessionID  integer PRIMARY KEY REFERENCES tbSession ON DELETE CASCADE,
    GroupID    integer NOT NULL REFERENCES tbCallGroup,
    PassedAt   timestamp NOT NULL DEFAULT localtimestamp
);

-- Riders put forward for insurance from the rider screen, for the insurer's side to take up. Its answers come back
-- in tbBohumRequest.
CREATE TABLE tbBohumApplication (
    NID          integer GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
    RiderID      integer NOT NULL REFERENCES tbRider,
    UserID       text NOT NULL,
    RequestedAt  timestamp NOT NULL DEFAULT localtimestamp,
    TakenAt      timestamp
);
CREATE UNIQUE INDEX ON tbBohumApplication (RiderID) WHERE TakenAt IS NULL;
