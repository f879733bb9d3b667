-- A rider as the rider management list shows him: the 67 columns that both of its searches and the one-row reload
-- return, so that the desk reads them with one reader. The resident number goes out only as its first six characters
-- (the birth date); no list needs the rest. Flags are 0 or 1, and the two KB covers say whether a registration with
-- the insurer runs today.
CREATE VIEW vwRiderListRow AS
SELECT r.RiderID, r.RName, r.RNum, r.RPdaNum, r.RHPNum, r.RTel, r.permition AS Permission, r.DailyFeePaid,
       r.RIsStop, r.RDong, r.RLicenceKind, r.RAddress, r.RLocation, left(r.Jumin, 6) AS BirthDate, r.RJoinDate,
       r.ROutDate, r.RRicence, r.RBohum, r.RMemo, r.RIsOut, r.CashScheme, r.SmsDispatch,
       coalesce(v.Account, '') AS VirtualAccount, r.bBohum, r.BohumKind, r.BohumMemo, r.BohumStart, r.BohumNext,
       r.RCoID, r.MISU::bigint AS Balance, r.BohumPremium, r.CoverMode::integer AS CoverMode,
       r.AttackLevel::integer AS AttackLevel, r.DefenceLevel::integer AS DefenceLevel, r.PaidWeekly, r.RGender,
       ''::text AS Unused37, r.PaysProgramFee::integer AS PaysProgramFee, r.CallRider::integer AS CallRider,
       r.PaysManagementFee::integer AS PaysManagementFee, r.RCar, r.SafetyInsurance, r.Other1, r.Other2, r.Other3,
       r.OwnCallsOnly::integer AS OwnCallsOnly, r.BohumRegistered, r.BohumConsent,
       coalesce(to_char(r.BohumInquiry, 'YYYY-MM-DD HH24:MI:SS'), '') AS BohumInquiry,
       r.RCoin::double precision AS RCoin, r.RDonations::double precision AS RDonations, r.RecommenderCode,
       ''::text AS Unused53, ''::text AS Unused54, ''::text AS Unused55, ''::text AS Unused56,
       r.Approval::integer AS Approval, r.DailyBohum,
       coalesce(to_char(r.DailyBohumStart, 'YYYY-MM-DD'), '') AS DailyBohumStart, r.DailyBohumMemo,
       r.RecommenderID, r.RecommenderName, coalesce(r.RBankCode, 0) AS RBankCode, r.RAccount, r.RAccountHolder,
       (SELECT count(*) FILTER (WHERE b.Cover = 1) > 0 FROM tbBohumRequest b
        WHERE b.RiderID = r.RiderID AND b.Stage = 1 AND b.StartsOn <= current_date
          AND coalesce(b.EndsOn, current_date) >= current_date)::integer::smallint AS DrivingCover,
       (SELECT count(*) FILTER (WHERE b.Cover = 2) > 0 FROM tbBohumRequest b
        WHERE b.RiderID = r.RiderID AND b.Stage = 1 AND b.StartsOn <= current_date
          AND coalesce(b.EndsOn, current_date) >= current_date)::integer::smallint AS ConsignCover
FROM tbRider r
LEFT JOIN tbVirtualAccount v ON v.RiderID = r.RiderID;
