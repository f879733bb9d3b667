-- What the customer app and the rider app show.

CREATE TABLE tbAppContent (
    ContentID  integer GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
    Place      text NOT NULL CHECK (Place IN ('customer banner', 'customer pop-up', 'customer faq', 'rider banner')),
    Kind       smallint NOT NULL DEFAULT 0,
    Shown      flag NOT NULL DEFAULT 1,
    Title      text NOT NULL,
    Content    text NOT NULL DEFAULT '',
    Link       text NOT NULL DEFAULT '',
    ImageFile  text NOT NULL DEFAULT '',
    Region     text NOT NULL DEFAULT '',
    FirstDay   date,
    LastDay    date,
    UserNo     integer REFERENCES tbUser ON DELETE SET NULL,
    WDate      timestamp NOT NULL DEFAULT localtimestamp,
    ChangedAt  timestamp NOT NULL DEFAULT localtimestamp
);

CREATE TABLE tbAppPush (
    NID     integer GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
    CoID    integer NOT NULL REFERENCES tbCompany,
    Topic   text NOT NULL,
    Title   text NOT NULL,
    Body    text NOT NULL,
    UserNo  integer REFERENCES tbUser ON DELETE SET NULL,
    WDate   timestamp NOT NULL DEFAULT localtimestamp
);

CREATE TABLE tbGameItemKind (
    KindID    integer GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
    KindName  text NOT NULL,
    Picture   integer NOT NULL DEFAULT 0
);

CREATE TABLE tbShopItem (
    ItemID       integer GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
    KindID       integer NOT NULL REFERENCES tbGameItemKind,
    ItemName     text NOT NULL,
    Defensive    flag NOT NULL,
    Level        integer NOT NULL,
    Days         integer NOT NULL CHECK (Days > 0),
    Price        integer NOT NULL,
    Description  text NOT NULL DEFAULT ''
);

CREATE TABLE tbRiderInventory (
    NID        integer GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
    RiderID    integer NOT NULL REFERENCES tbRider,
    ItemID     integer NOT NULL REFERENCES tbShopItem,
    Worn       flag NOT NULL,
    ExpiresOn  date NOT NULL
);
CREATE INDEX ON tbRiderInventory (RiderID);
