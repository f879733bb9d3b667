-- An order as the desks keep it: the 46 columns of CObjOrder.
CREATE VIEW vwOrderRow AS
SELECT o.OrderID, o.State, o.Share, o.CallOption, coalesce(o.CustomerID, 0) AS CustomerID,
       coalesce(o.RiderID, 0) AS RiderID, o.CoID, o.Fare, o.Fee, o.UseCount,
       o.Phone, o.CustomerName, o.StartPlace, o.Destination, o.Remarks,
       o.UserID, o.InGroupID, o.CustomerKind, o.CarName, o.ChargeKind,
       o.CancelReason, o.OrderTime, o.ReserveTime, o.ReceiveTime, o.DispatchTime,
       o.ProgressTime, o.EndTime, coalesce(r.RName, '') AS RiderName, coalesce(r.RNum, 0) AS RiderNumber,
       coalesce(r.RHPNum, '') AS RiderPhone,
       coalesce(r.RCoID, 0) AS RiderCoID, o.RegionCode, coalesce(o.ChID, 0) AS ChID,
       coalesce(r.RPdaNum, '') AS RiderPda, o.Pickup,
       o.SafeNumber, o.PayKind, o.Distance, o.StartLatitude, o.StartLongitude,
       coalesce(r.PaidWeekly, 0) AS RiderPaidWeekly, o.DestinationDetail, o.CardTID, o.CardResult, o.TakenByCoID,
       o.Consign
FROM tbOrder o
LEFT JOIN tbRider r ON r.RiderID = o.RiderID;
