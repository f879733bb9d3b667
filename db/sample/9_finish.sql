-- The rows above brought their own numbers; new ones go on after them.
SELECT setval(pg_get_serial_sequence('tbCompany', 'coid'), max(CoID)) FROM tbCompany;
SELECT setval(pg_get_serial_sequence('tbChild', 'chid'), max(ChID)) FROM tbChild;
SELECT setval(pg_get_serial_sequence('tbUser', 'userno'), max(UserNo)) FROM tbUser;
SELECT setval(pg_get_serial_sequence('tbPoint', 'pointid'), max(PointID)) FROM tbPoint;
SELECT setval(pg_get_serial_sequence('tbRider', 'riderid'), max(RiderID)) FROM tbRider;
SELECT setval(pg_get_serial_sequence('tbCustomer', 'customerid'), max(CustomerID)) FROM tbCustomer;
SELECT setval(pg_get_serial_sequence('tbOrder', 'orderid'), max(OrderID)) FROM tbOrder;

-- No desk has seen this office yet, so none needs to hear how it came about.
TRUNCATE tbLog;
-- Of the office's own tables: the server's catalogs are its superuser's to analyse.
SET LOCAL client_min_messages = error;
ANALYZE;
