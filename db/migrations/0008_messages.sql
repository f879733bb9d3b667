-- Where the program lists the receivers of a bulk SMS while it prepares it.
CREATE SCHEMA senddata;

-- One sending, to one receiver or many.
CREATE TABLE tbSmsMsg (
    MID          integer GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
    CoID         integer NOT NULL REFERENCES tbCompany,
    nType        smallint NOT NULL DEFAULT 1, -- 1 text, otherwise voice
    Reserved     flag NOT NULL,
    STime        timestamp NOT NULL DEFAULT localtimestamp,
    TotalSend    integer NOT NULL DEFAULT 0,
    SendOk       integer NOT NULL DEFAULT 0,
    Cost         integer NOT NULL DEFAULT 0,
    RETTEL       text NOT NULL,
    Msg          text NOT NULL,
    TTS_CONTENT  text NOT NULL DEFAULT '',
    USERID       text NOT NULL DEFAULT '',
    CancelledBy  text
);
CREATE INDEX ON tbSmsMsg (CoID, STime);

-- One message to one number. The SMS gateway sends those that are due and writes the result back.
CREATE TABLE tbSmsQueue (
    NID         bigint GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
    MID         integer NOT NULL REFERENCES tbSmsMsg,
    Phone       text NOT NULL CHECK (Phone ~ '^\d+$'),
    ReplyTel    text NOT NULL,
    Msg         text NOT NULL,
    SendAt      timestamp NOT NULL DEFAULT localtimestamp,
    ResultCode  text NOT NULL DEFAULT '0', -- 0 waiting, 1 being sent, 2 delivered; others are the carrier's failures
    ResultAt    timestamp
);
CREATE INDEX ON tbSmsQueue (MID);
CREATE INDEX ON tbSmsQueue (Phone);
CREATE INDEX tbSmsQueue_waiting ON tbSmsQueue (SendAt) WHERE ResultCode = '0';

CREATE TABLE tbCUSms (
    NID       bigint GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
    SendDate  timestamp NOT NULL,
    CoID      integer NOT NULL REFERENCES tbCompany,
    CuHP      text NOT NULL,
    MsgID     integer NOT NULL REFERENCES tbSmsMsg
);
CREATE INDEX ON tbCUSms (MsgID);

CREATE TABLE tbSmsPhrase (
    PhraseID  integer GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
    CoID      integer NOT NULL REFERENCES tbCompany,
    Msg       text NOT NULL
);
CREATE INDEX ON tbSmsPhrase (CoID);

-- Automatic texts: 0 dispatch, 1 order cancelled, 2 finished customer, 3 cancelled customer, 4 new customer.
CREATE TABLE tbHappyCall (
    CoID          integer NOT NULL REFERENCES tbCompany,
    Occasion      smallint NOT NULL CHECK (Occasion BETWEEN 0 AND 4),
    Enabled       flag NOT NULL,
    Msg           text NOT NULL DEFAULT '',
    SendTime      time NOT NULL DEFAULT '12:00',
    DelayMinutes  integer NOT NULL DEFAULT 1,
    PRIMARY KEY (CoID, Occasion)
);

-- The operators' notice board: 0 for the area, 1 for the in-group, 2 for everyone.
CREATE TABLE tbNotice (
    MID        integer GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
    MType      smallint NOT NULL CHECK (MType BETWEEN 0 AND 2),
    WCoID      integer NOT NULL REFERENCES tbCompany,
    GroupID    integer NOT NULL DEFAULT 0,
    InGroupID  integer NOT NULL DEFAULT 0,
    COAREA     integer NOT NULL DEFAULT 0,
    UserID     text NOT NULL,
    MSG        text NOT NULL,
    WDate      timestamp NOT NULL DEFAULT localtimestamp
);
CREATE INDEX ON tbNotice (MType, WDate);

-- Notices to riders' terminals.
CREATE TABLE tbPdaMsg (
    MID         integer GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
    CoID        integer NOT NULL REFERENCES tbCompany,
    GroupID     integer NOT NULL,
    Area        integer NOT NULL DEFAULT 0,
    Kind        smallint NOT NULL,
    Importance  smallint NOT NULL DEFAULT 1,
    Title       text NOT NULL DEFAULT '',
    MSG         text NOT NULL,
    Receivers   integer NOT NULL DEFAULT 0,
    UserID      text NOT NULL,
    WDate       timestamp NOT NULL DEFAULT localtimestamp,
    ExpiresAt   timestamp NOT NULL
);
CREATE INDEX ON tbPdaMsg (CoID, WDate);

CREATE TABLE tbPdaRider (
    MID      integer NOT NULL REFERENCES tbPdaMsg,
    RIDERID  integer NOT NULL REFERENCES tbRider,
    COID     integer NOT NULL REFERENCES tbCompany,
    ReadAt   timestamp,
    PRIMARY KEY (MID, RIDERID)
);
CREATE INDEX ON tbPdaRider (RIDERID);
