-- Call money that moves between companies and riders: in-group withdrawals and transfers get kinds of their own.
INSERT INTO tbCallMoneyKind VALUES (13, '인그룹출금'), (14, '이체');

-- The re-reception log is read by order and by day.
CREATE INDEX ON tbReorder (OrderID);
