-- Saves that a desk may send again, and balances that no sum can overflow.

-- What each retried save answered. The desk names an operator's action with a random id before its first try and
-- sends the same id with every retry, so a save that committed while its answer was lost is answered again instead of
-- being made twice. Rows of past days only serve retries that no desk still makes, and may be deleted.
CREATE TABLE tbRequest (
    RequestID    uuid NOT NULL,
    ProcName     text NOT NULL,
    UserNo       integer,         -- who sent it: another user's id is not his to answer
    Fingerprint  text NOT NULL,   -- of the arguments, so that the id sent with other values is refused
    Answer       jsonb,
    WDate        timestamp NOT NULL DEFAULT localtimestamp,
    PRIMARY KEY (RequestID, ProcName)
);

-- A movement is at most 100,000,000 won, so a balance needs more than 32 bits only after some twenty of them: every
-- balance and every running balance of a ledger is 64 bits wide.
ALTER TABLE tbRider ALTER COLUMN MISU TYPE bigint;
ALTER TABLE tbCompany ALTER COLUMN CallMoney TYPE bigint, ALTER COLUMN smsMoney TYPE bigint;
ALTER TABLE tbCustomer ALTER COLUMN CCash TYPE bigint, ALTER COLUMN zunoCoin TYPE numeric(24, 4),
    ALTER COLUMN donations TYPE numeric(24, 4);
ALTER TABLE tbTongjang ALTER COLUMN Balance TYPE bigint;
ALTER TABLE tbCallMoney ALTER COLUMN Balance TYPE bigint;
ALTER TABLE tbSmscoin ALTER COLUMN SumCoin TYPE bigint;
ALTER TABLE tbCash ALTER COLUMN Balance TYPE numeric(24, 4);
