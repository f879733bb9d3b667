-- The key that names a company's topic at the customers' app push service. It is the company's own: the
-- telephone number of the company row would reach another audience.
ALTER TABLE tbCompany ADD COLUMN AppTopicKey text NOT NULL DEFAULT '' CHECK (length(AppTopicKey) <= 40);

-- Every push notice sent to a company's app customers, written once before the request goes out; the outcome
-- (the service's status, or the network's error) is filled in when the request has ended.
CREATE TABLE tbCuAppNotice (
    NoticeID   integer GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
    CoID       integer NOT NULL REFERENCES tbCompany,
    Topic      text NOT NULL,
    Title      text NOT NULL CHECK (Title <> ''),
    Body       text NOT NULL CHECK (Body <> '' AND length(Body) <= 2000),
    UserNo     integer NOT NULL,
    SessionID  integer,
    WDate      timestamptz NOT NULL DEFAULT now(),
    Status     integer NOT NULL DEFAULT 0,   -- the service's reply status; 0 before it answered
    Outcome    text NOT NULL DEFAULT '',     -- the network's error, empty when the service answered
    EndedAt    timestamptz
);
CREATE INDEX tbCuAppNotice_company ON tbCuAppNotice (CoID, WDate);
