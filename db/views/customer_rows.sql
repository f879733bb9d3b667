-- A customer as the customer lists show him: the 38 columns that every search of the customer screen returns, so that
-- the screen reads them all with one reader. Dates go out as "YYYY-MM-DD", the only way the lists show them, and
-- empty where there is none. The recommender is named by his name and phone (his code).
CREATE VIEW vwCustomerListRow AS
SELECT c.CustomerID, c.CName, c.CHp, c.CTel, c.CDong, c.CPost, c.CAdd, c.CType::integer AS CType,
       c.CUseCnt, c.CPay, c.CCash, c.zunoCoin::double precision AS Coin,
       c.donations::double precision AS Donations, c.CNSms::integer AS CNSms,
       to_char(c.CFirstUse, 'YYYY-MM-DD') AS FirstUse, to_char(c.CLastUse, 'YYYY-MM-DD') AS LastUse,
       c.CAdd1, c.CMemo, c.CPriMemo, c.CCarName, c.Tongjang, c.CCancelCnt, c.GroupName, c.SmsCnt,
       coalesce(to_char(c.LastSms, 'YYYY-MM-DD'), '') AS LastSms, c.AppInstall,
       coalesce(c.BusinessID, 0) AS RecommenderID,
       coalesce(to_char(c.BusinessDate, 'YYYY-MM-DD'), '') AS RecommendedOn,
       c.Grade::integer AS Unused29, coalesce(b.CName, '') AS Recommender, coalesce(b.CHp, '') AS RecommenderCode,
       c.CoID, c.VolumeA::integer AS VolumeA, c.VolumeB::integer AS VolumeB, c.VolumeC::integer AS VolumeC,
       c.UniqueNumber, c.Grade::integer AS Grade, c.RectrictedAmount
FROM tbCustomer c
LEFT JOIN tbCustomer b ON b.CustomerID = c.BusinessID;
