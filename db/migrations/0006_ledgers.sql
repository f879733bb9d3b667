-- The four ledgers. Inserting a row moves the balance; a trigger fills in the number and the new balance once it holds
-- the account's lock, so the numbers of one account are in the order of its balances. Rows never change.

CREATE SEQUENCE ledger_numbers;

CREATE TABLE tbTongjangType (
    Type   smallint PRIMARY KEY,
    Label  text NOT NULL
);
INSERT INTO tbTongjangType VALUES
    (0, '현금'), (1, '송금'), (2, '수수료'), (3, '보험료'), (4, '재접비'), (5, '오더정산'), (6, '출금'), (7, '사용료'),
    (8, '관리비'), (9, '가상계좌'), (10, '카바비'), (11, '이체'), (12, '기타');

-- Riders' balances.
CREATE TABLE tbTongjang (
    NID      bigint PRIMARY KEY,
    RiderID  integer NOT NULL REFERENCES tbRider,
    Type     smallint NOT NULL REFERENCES tbTongjangType,
    Price    integer NOT NULL,
    Balance  integer NOT NULL,
    CoID     integer NOT NULL REFERENCES tbCompany, -- on whose behalf
    OrderID  integer REFERENCES tbOrder,
    CoUID    text NOT NULL,
    tCode    text NOT NULL DEFAULT '',
    Remark   text NOT NULL DEFAULT '',
    tDate    timestamp NOT NULL DEFAULT localtimestamp
);
CREATE INDEX ON tbTongjang (RiderID, tDate);
CREATE INDEX ON tbTongjang (OrderID) WHERE OrderID IS NOT NULL;

CREATE TABLE tbCallMoneyKind (
    Kind   smallint PRIMARY KEY,
    Label  text NOT NULL
);
INSERT INTO tbCallMoneyKind VALUES
    (0, '입출금'), (1, '가상계좌'), (2, '수수료'), (3, '센타비'), (4, '카바비'), (5, '재접비'), (6, '센터재접비'),
    (7, '사용료'), (8, 'SMS'), (9, '보험료'), (10, '기사충전'), (11, '오더정산'), (12, '기타');

-- Companies' call money.
CREATE TABLE tbCallMoney (
    NID        bigint PRIMARY KEY,
    CoID       integer NOT NULL REFERENCES tbCompany,
    Kind       smallint NOT NULL REFERENCES tbCallMoneyKind,
    Amount     integer NOT NULL,
    Balance    integer NOT NULL,
    OtherCoID  integer REFERENCES tbCompany,
    OrderID    integer REFERENCES tbOrder,
    UserID     text NOT NULL DEFAULT '',
    Memo       text NOT NULL DEFAULT '',
    WDate      timestamp NOT NULL DEFAULT localtimestamp
);
CREATE INDEX ON tbCallMoney (CoID, WDate);
CREATE INDEX ON tbCallMoney (OrderID) WHERE OrderID IS NOT NULL;

-- Companies' SMS credit, in messages.
CREATE TABLE tbSmscoin (
    nid      bigint PRIMARY KEY,
    coid     integer NOT NULL REFERENCES tbCompany,
    coin     integer NOT NULL,
    SumCoin  integer NOT NULL,
    memo     text NOT NULL DEFAULT '',
    indate   timestamp NOT NULL DEFAULT localtimestamp
);
CREATE INDEX ON tbSmscoin (coid, indate);

-- Customers' pay (kind 0, whole won), coins (1) and donations (2). The rows outlive a deleted customer.
CREATE TABLE tbCash (
    NID         bigint PRIMARY KEY,
    CustomerID  integer NOT NULL,
    Kind        smallint NOT NULL DEFAULT 0 CHECK (Kind BETWEEN 0 AND 2),
    Amount      numeric(14, 4) NOT NULL CHECK (Kind <> 0 OR Amount = trunc(Amount)),
    Balance     numeric(14, 4) NOT NULL,
    CoID        integer NOT NULL REFERENCES tbCompany,
    OrderID     integer REFERENCES tbOrder,
    UserID      text NOT NULL,
    Memo        text NOT NULL DEFAULT '',
    WDate       timestamp NOT NULL DEFAULT localtimestamp
);
CREATE INDEX ON tbCash (CustomerID, Kind, WDate);
CREATE INDEX ON tbCash (OrderID) WHERE OrderID IS NOT NULL;

-- Withdrawals that wait for the bank, already debited. Either a company's or a rider's.
CREATE TABLE tbSendMoney (
    NID            integer GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
    CoID           integer REFERENCES tbCompany,
    RiderID        integer REFERENCES tbRider,
    Amount         integer NOT NULL CHECK (Amount > 0),
    BankCode       integer NOT NULL REFERENCES tbBank,
    Account        text NOT NULL,
    AccountHolder  text NOT NULL,
    SenderName     text NOT NULL DEFAULT '',
    Memo           text NOT NULL DEFAULT '',
    Result         text NOT NULL DEFAULT '요청',
    WDate          timestamp NOT NULL DEFAULT localtimestamp,
    CHECK (num_nonnulls(CoID, RiderID) = 1)
);
CREATE INDEX ON tbSendMoney (CoID);
CREATE INDEX ON tbSendMoney (RiderID);

-- The bank's pool of deposit accounts; one is free while it has no owner.
CREATE TABLE tbVirtualAccount (
    Account  text PRIMARY KEY,
    CoID     integer UNIQUE REFERENCES tbCompany,
    RiderID  integer UNIQUE REFERENCES tbRider,
    CHECK (num_nonnulls(CoID, RiderID) <= 1)
);
