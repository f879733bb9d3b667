-- Call money that moves between companies and riders: in-group withdrawals and transfers get kinds of their own, and a
-- company's re-reception fee is a setting beside its centre and cover fees.
INSERT INTO tbCallMoneyKind VALUES (13, '인그룹출금'), (14, '이체');

-- Won that a rider pays for each order he gives back (재접), to the order's company.
ALTER TABLE tbCompany ADD ReorderFee integer NOT NULL DEFAULT 0 CHECK (ReorderFee >= 0);

-- The re-reception log is read by order and by day.
CREATE INDEX ON tbReorder (OrderID);
