-- An order as the desks keep it: the 46 columns of CObjOrder. The times go out as text, which is how the program reads
-- every column; as timestamps the driver would parse and print each of them again, and that was most of its work.
CREATE VIEW vwOrderRow AS
SELECT o.OrderID, o.State, o.Share, o.CallOption, coalesce(o.CustomerID, 0) AS CustomerID,
       coalesce(o.RiderID, 0) AS RiderID, o.CoID, o.Fare, o.Fee, o.UseCount,
       o.Phone, o.CustomerName, o.StartPlace, o.Destination, o.Remarks,
       o.UserID, o.InGroupID, o.CustomerKind, o.CarName, o.ChargeKind,
       o.CancelReason, to_char(o.OrderTime, 'YYYY-MM-DD HH24:MI:SS') AS OrderTime, to_char(o.ReserveTime, 'YYYY-MM-DD HH24:MI:SS') AS ReserveTime,
       to_char(o.ReceiveTime, 'YYYY-MM-DD HH24:MI:SS') AS ReceiveTime, to_char(o.DispatchTime, 'YYYY-MM-DD HH24:MI:SS') AS DispatchTime,
       to_char(o.ProgressTime, 'YYYY-MM-DD HH24:MI:SS') AS ProgressTime, to_char(o.EndTime, 'YYYY-MM-DD HH24:MI:SS') AS EndTime, coalesce(r.RName, '') AS RiderName, coalesce(r.RNum, 0) AS RiderNumber,
       coalesce(r.RHPNum, '') AS RiderPhone,
       coalesce(r.RCoID, 0) AS RiderCoID, o.RegionCode, coalesce(o.ChID, 0) AS ChID,
       coalesce(r.RPdaNum, '') AS RiderPda, o.Pickup,
       o.SafeNumber, o.PayKind, o.Distance, o.StartLatitude, o.StartLongitude,
       coalesce(r.PaidWeekly, 0) AS RiderPaidWeekly, o.DestinationDetail, o.CardTID, o.CardResult, o.TakenByCoID,
       o.Consign
FROM tbOrder o
LEFT JOIN tbRider r ON r.RiderID = o.RiderID;
