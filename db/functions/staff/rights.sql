-- An administrator holds every right and bit, whatever his row says, and is tied to no branch or kind of order. Only
-- the signed-in user's own.
CREATE FUNCTION bp_LoginAuthUserInfo(p_user_no integer)
RETURNS TABLE (CoID integer, MayManageRiders integer, MayManageCustomers integer, MayCompanySettle integer,
               MayRiderSettle integer, MaySharedSettle integer, MayTakeCalls integer, MaySendSms integer,
               MayShowStatusBar integer, MayOpenRidersPane integer, MayExportExcel integer, ChID integer,
               UserClass integer, MayEditCalls integer, MayViewCallList integer, MayRegisterPoints integer,
               MayChargeRiders integer, OrderScope integer, MaySetRiderGrade integer, MayViewFinished integer,
               MayForceDispatch integer, MayEditPoints integer, MayViewBoard integer, SalesStaff integer,
               MayDeleteFares integer)
LANGUAGE sql STABLE AS $$
    SELECT fn_Caller();
    SELECT CoID, admin | MayManageRiders, admin | MayManageCustomers, admin | MayCompanySettle,
           admin | MayRiderSettle, admin | MaySharedSettle, admin | MayTakeCalls, admin | MaySendSms,
           admin | MayShowStatusBar, admin | MayOpenRidersPane, admin | MayExportExcel, (1 - admin) * coalesce(ChID, 0),
           UserClass, admin | MayEditCalls, admin | MayViewCallList, admin | MayRegisterPoints,
           admin | MayChargeRiders, (1 - admin) * OrderScope, admin | MaySetRiderGrade, admin | MayViewFinished,
           admin | MayForceDispatch, admin | MayEditPoints, admin | MayViewBoard, (1 - admin) * SalesStaff,
           admin | MayDeleteFares
    FROM tbUser, LATERAL (SELECT (UserClass = 0)::integer AS admin) role
    WHERE UserNo = p_user_no AND UserNo = (SELECT (fn_Caller()).UserNo) AND Retired = 0
$$;

-- The signed-in user's own record, for his identifier and password. The password's column stays empty.
CREATE FUNCTION bp_GetEmployeePermition2(p_user text, p_password text)
RETURNS TABLE (UserNo integer, UserName text, UserID text, Password text, Tel text, Hp text, ResidentNo text,
               Birthday text, Dong text, PostCode text, Address text, Location text, JoinDate text, LeaveDate text,
               Bank text, Account text, Memo text, Solar integer, Retired integer, MayManageRiders integer,
               MayManageCustomers integer, MayCompanySettle integer, MayRiderSettle integer, MaySharedSettle integer,
               MayTakeCalls integer, MaySendSms integer, MayShowStatusBar integer, MayOpenRidersPane integer,
               MayExportExcel integer, ChID integer, UserClass integer, OrderScope integer, KeptValue1 integer,
               KeptValue2 integer, PhoneRights integer, ReportTabs integer, MayEditCalls integer)
LANGUAGE sql AS $$
    SELECT fn_Caller();
    SELECT u.UserNo, u.UserName, u.UserID, '', u.Tel, u.Hp, u.ResidentNo,
           u.Birthday, u.Dong, u.PostCode, u.Address, u.Location, u.JoinDate, u.LeaveDate,
           u.Bank, u.Account, u.Memo, u.Solar, u.Retired, r.MayManageRiders,
           r.MayManageCustomers, r.MayCompanySettle, r.MayRiderSettle, r.MaySharedSettle,
           r.MayTakeCalls, r.MaySendSms, r.MayShowStatusBar, r.MayOpenRidersPane,
           r.MayExportExcel, r.ChID, u.UserClass, r.OrderScope, u.KeptValue1, u.KeptValue2,
           CASE u.UserClass WHEN 0 THEN 7 ELSE u.PhoneRights END,
           CASE u.UserClass WHEN 0 THEN 255 ELSE u.ReportTabs END, r.MayEditCalls
    FROM tbUser u, bp_LoginAuthUserInfo(u.UserNo) r
    WHERE u.UserID = p_user AND u.UserNo = (SELECT (fn_Caller()).UserNo)
      AND fn_PasswordMatches(p_password, u.PasswordHash)
$$;
