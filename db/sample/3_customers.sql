-- What the customer screens need to show: groups, VIPs and grades, customers who share a number, recommenders and
-- customers who refuse SMS. Customers 1 to 20 stay as the night left them.

-- From 21 on, a customer whose number ends in 0 is in "VIP" (and a VIP), in 1 in "골프장", in 2 in "단골(A)" (a name
-- with brackets); 51, 101, 151 and so on are in "VIP " with a trailing blank, which is another group.
UPDATE tbCustomer
SET GroupName = CASE WHEN CustomerID % 50 = 1 THEN 'VIP '
                     ELSE (ARRAY['VIP', '골프장', '단골(A)'])[CustomerID % 10 + 1] END,
    Vip = (CustomerID % 10 = 0 AND CustomerID % 50 <> 1)::integer
WHERE CustomerID > 20 AND (CustomerID % 10 < 3 OR CustomerID % 50 = 1);
UPDATE tbCustomer SET Grade = CustomerID % 4 WHERE CustomerID > 20;

-- Every 25th from 25 on refuses SMS.
UPDATE tbCustomer SET CNSms = 1 WHERE CustomerID > 20 AND CustomerID % 25 = 0;

-- Customers 31 to 35 were recommended by customer 21, of the same company.
UPDATE tbCustomer r
SET BusinessID = 21, BusinessDate = localtimestamp - interval '30 days'
FROM tbCustomer b
WHERE b.CustomerID = 21 AND r.CustomerID BETWEEN 31 AND 35 AND r.CoID = b.CoID;

-- Customers 82 to 84, of the same company, share the numbers of customers 62 to 64, 83's typed with dashes. No
-- customer is added, so the office keeps the size it was asked for.
UPDATE tbCustomer d
SET CHp = CASE WHEN d.CustomerID = 83 THEN regexp_replace(o.CHp, '(...)(....)(....)', '\1-\2-\3') ELSE o.CHp END
FROM tbCustomer o
WHERE d.CustomerID BETWEEN 82 AND 84 AND o.CustomerID = d.CustomerID - 20 AND o.CoID = d.CoID;

-- A second number for customer 24.
INSERT INTO tbCuTel (CoID, CustomerID, Tel) SELECT CoID, CustomerID, '0635557024' FROM tbCustomer WHERE CustomerID = 24;
