-- Every balance that differs from the sum of its ledger. Always empty.
CREATE VIEW vwAudit AS
WITH balances (Account, OwnerID, Balance) AS (
    SELECT 'rider', RiderID, MISU::numeric FROM tbRider
    UNION ALL SELECT 'call money', CoID, CallMoney FROM tbCompany
    UNION ALL SELECT 'sms credit', CoID, smsMoney FROM tbCompany
    UNION ALL SELECT 'customer 0', CustomerID, CCash FROM tbCustomer
    UNION ALL SELECT 'customer 1', CustomerID, zunoCoin FROM tbCustomer
    UNION ALL SELECT 'customer 2', CustomerID, donations FROM tbCustomer
), ledgers (Account, OwnerID, Total) AS (
    SELECT 'rider', RiderID, sum(Price)::numeric FROM tbTongjang GROUP BY RiderID
    UNION ALL SELECT 'call money', CoID, sum(Amount) FROM tbCallMoney GROUP BY CoID
    UNION ALL SELECT 'sms credit', coid, sum(coin) FROM tbSmscoin GROUP BY coid
    UNION ALL SELECT 'customer ' || Kind, CustomerID, sum(Amount) FROM tbCash GROUP BY Kind, CustomerID
)
SELECT Account, OwnerID, Balance, coalesce(Total, 0) AS Total
FROM balances
LEFT JOIN ledgers USING (Account, OwnerID)
WHERE Balance <> coalesce(Total, 0);
