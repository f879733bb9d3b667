-- A company's staff users, as its administrator manages them: receptionists and sales staff (class 2). Administrators
-- and deputies are not listed, edited or deleted here, and only the signed-in company's administrator reads or changes
-- them.

-- Every staff user of the company, those who have left only when asked for. Column 46, 수신목록, follows the rest.
CREATE FUNCTION bp_UserSelect2(p_company integer, p_show_retired integer)
RETURNS TABLE (UserNo integer, UserName text, UserID text, Tel text, Hp text, ResidentNo text, Birthday text,
               Address text, Location text, JoinDate text, LeaveDate text, Bank text, Account text, Memo text,
               Solar integer, Retired integer, MayManageRiders integer, MayManageCustomers integer,
               MayCompanySettle integer, MayRiderSettle integer, MaySharedSettle integer, MayTakeCalls integer,
               MaySendSms integer, MayShowStatusBar integer, MayOpenRidersPane integer, MayExportExcel integer,
               ChID integer, KeptValue1 integer, ReportTabs integer, Unused1 integer, Unused2 integer, Unused3 integer,
               KeptValue2 integer, PhoneRights integer, MayEditCalls integer, MayRegisterPoints integer,
               MayChargeRiders integer, OrderScope integer, MaySetRiderGrade integer, MayViewFinished integer,
               MayForceDispatch integer, MayEditPoints integer, MayViewBoard integer, SalesStaff integer,
               MayDeleteFares integer, MayViewCallList integer)
LANGUAGE sql STABLE AS $$
    SELECT fn_RequireAdministrator(), fn_RequireOwnCompany(p_company);
    SELECT UserNo, UserName, UserID, Tel, Hp, ResidentNo, Birthday,
           Address, Location, JoinDate, LeaveDate, Bank, Account, Memo,
           Solar, Retired, MayManageRiders, MayManageCustomers,
           MayCompanySettle, MayRiderSettle, MaySharedSettle, MayTakeCalls,
           MaySendSms, MayShowStatusBar, MayOpenRidersPane, MayExportExcel,
           coalesce(ChID, 0), KeptValue1, ReportTabs, 0, 0, 0,
           KeptValue2, PhoneRights, MayEditCalls, MayRegisterPoints,
           MayChargeRiders, OrderScope, MaySetRiderGrade, MayViewFinished,
           MayForceDispatch, MayEditPoints, MayViewBoard, SalesStaff,
           MayDeleteFares, MayViewCallList
    FROM tbUser
    WHERE CoID = p_company AND UserClass = 2 AND (p_show_retired <> 0 OR Retired = 0)
    ORDER BY UserNo
$$;

-- One staff user, for the editor. Passwords are never read back: columns 4 and 18 only say whether one is stored.
-- Column 50, 적립금수정, follows the rest.
CREATE FUNCTION bp_UserByID3(p_user_no integer)
RETURNS TABLE (UserNo integer, UserName text, UserID text, HasPassword integer, Tel text, Hp text, ResidentNo text,
               Birthday text, Dong text, PostCode text, Address text, Location text, JoinDate text, LeaveDate text,
               Bank text, Account text, Memo text, HasAppPassword integer, Solar integer, Retired integer,
               MayManageRiders integer, MayManageCustomers integer, MayCompanySettle integer, MayRiderSettle integer,
               MaySharedSettle integer, MayTakeCalls integer, MaySendSms integer, MayShowStatusBar integer,
               MayOpenRidersPane integer, MayExportExcel integer, ChID integer, KeptValue1 integer,
               ReportTabs integer, Unused1 integer, Unused2 integer, Unused3 integer, KeptValue2 integer,
               PhoneRights integer, MayEditCalls integer, MayViewCallList integer, MayRegisterPoints integer,
               MayChargeRiders integer, OrderScope integer, MaySetRiderGrade integer, MayViewFinished integer,
               MayForceDispatch integer, MayViewBoard integer, SalesStaff integer, MayDeleteFares integer,
               MayEditPoints integer)
LANGUAGE sql STABLE AS $$
    SELECT fn_RequireAdministrator();
    SELECT UserNo, UserName, UserID, (PasswordHash <> '')::integer, Tel, Hp, ResidentNo,
           Birthday, Dong, PostCode, Address, Location, JoinDate, LeaveDate,
           Bank, Account, Memo, (AppPasswordHash <> '')::integer, Solar, Retired,
           MayManageRiders, MayManageCustomers, MayCompanySettle, MayRiderSettle,
           MaySharedSettle, MayTakeCalls, MaySendSms, MayShowStatusBar,
           MayOpenRidersPane, MayExportExcel, coalesce(ChID, 0), KeptValue1,
           ReportTabs, 0, 0, 0, KeptValue2,
           PhoneRights, MayEditCalls, MayViewCallList, MayRegisterPoints,
           MayChargeRiders, OrderScope, MaySetRiderGrade, MayViewFinished,
           MayForceDispatch, MayViewBoard, SalesStaff, MayDeleteFares,
           MayEditPoints
    FROM tbUser
    WHERE UserNo = p_user_no AND UserClass = 2 AND CoID = (SELECT (fn_Caller()).CoID)
$$;

-- Registers a staff user (serial number 0) or updates one of the company. 1 when another user has the login id; 0 when
-- stored. Anything else raises, since callers read every answer but a positive one as stored. An empty password or app
-- password keeps the stored one; a new user must be given a password.
CREATE FUNCTION bp_UpdateEmployee5(
    p_company integer, p_user_no integer, p_name text, p_user_id text, p_password text, p_tel text, p_hp text,
    p_resident_no text, p_birthday text, p_dong text, p_post_code text, p_address text, p_location text,
    p_join_date text, p_leave_date text, p_bank text, p_account text, p_memo text, p_solar integer, p_retired integer,
    p_manage_riders integer, p_manage_customers integer, p_company_settle integer, p_rider_settle integer,
    p_shared_settle integer, p_take_calls integer, p_send_sms integer, p_show_status_bar integer,
    p_open_riders_pane integer, p_export_excel integer, p_branch integer, p_kept_value1 integer,
    p_kept_value2 integer, p_phone_rights integer, p_report_tabs integer, p_edit_calls integer,
    p_view_call_list integer, p_register_points integer, p_charge_riders integer, p_order_scope integer,
    p_set_rider_grade integer, p_view_finished integer, p_force_dispatch integer, p_edit_points integer,
    p_view_board integer, p_sales_staff integer, p_app_password text, p_delete_fares integer)
RETURNS integer
LANGUAGE plpgsql AS $$
DECLARE
    v_caller tpCaller := fn_RequireAdministrator();
    v_branch integer := nullif(p_branch, 0);
BEGIN
    IF p_company IS DISTINCT FROM v_caller.CoID
       OR EXISTS (SELECT FROM tbUser WHERE UserNo = p_user_no AND p_user_no <> 0 AND CoID <> v_caller.CoID) THEN
        PERFORM fn_RefuseCall(format('staff user %s of company %s is not the caller''s', p_user_no, p_company));
    END IF;
    PERFORM fn_RequireWidths(20, '아이디', p_user_id);
    PERFORM fn_RequireWidths(50, '이름', p_name, '전화번호', p_tel, '휴대폰', p_hp, '주민번호', p_resident_no,
                             '생일', p_birthday, '동명', p_dong, '우편번호', p_post_code, '입사일', p_join_date,
                             '퇴사일', p_leave_date, '거래은행', p_bank, '계좌번호', p_account);
    PERFORM fn_RequireWidths(100, '주소1', p_address, '위치', p_location);
    PERFORM fn_RequireWidths(1000, '메모', p_memo);
    IF v_branch IS NOT NULL AND NOT EXISTS (SELECT 1 FROM tbChild WHERE ChID = v_branch AND CoID = p_company) THEN
        RAISE EXCEPTION 'Call branch % is not one of company %', v_branch, p_company;
    END IF;
    IF EXISTS (SELECT 1 FROM tbUser WHERE UserID = p_user_id AND UserNo <> p_user_no) THEN
        RETURN 1;
    END IF;

    IF p_user_no = 0 THEN
        IF p_password = '' THEN
            RAISE EXCEPTION 'A new staff user needs a password';
        END IF;
        INSERT INTO tbUser (CoID, ChID, UserID, UserClass, PasswordHash, AppPasswordHash)
        VALUES (p_company, v_branch, p_user_id, 2, fn_HashPassword(p_password),
                CASE WHEN p_app_password = '' THEN '' ELSE fn_HashPassword(p_app_password) END)
        RETURNING UserNo INTO p_user_no;
    ELSE
        UPDATE tbUser
        SET ChID = v_branch, UserID = p_user_id,
            PasswordHash = CASE WHEN p_password = '' THEN PasswordHash ELSE fn_HashPassword(p_password) END,
            AppPasswordHash = CASE WHEN p_app_password = '' THEN AppPasswordHash
                                   ELSE fn_HashPassword(p_app_password) END
        WHERE UserNo = p_user_no AND CoID = p_company AND UserClass = 2;
        IF NOT FOUND THEN
            RAISE EXCEPTION 'Company % has no staff user %', p_company, p_user_no;
        END IF;
    END IF;

    UPDATE tbUser
    SET UserName = p_name, Tel = p_tel, Hp = p_hp, ResidentNo = p_resident_no, Birthday = p_birthday, Dong = p_dong,
        PostCode = p_post_code, Address = p_address, Location = p_location, JoinDate = p_join_date,
        LeaveDate = p_leave_date, Bank = p_bank, Account = p_account, Memo = p_memo, Solar = p_solar,
        Retired = p_retired, MayManageRiders = p_manage_riders, MayManageCustomers = p_manage_customers,
        MayCompanySettle = p_company_settle, MayRiderSettle = p_rider_settle, MaySharedSettle = p_shared_settle,
        MayTakeCalls = p_take_calls, MaySendSms = p_send_sms, MayShowStatusBar = p_show_status_bar,
        MayOpenRidersPane = p_open_riders_pane, MayExportExcel = p_export_excel, KeptValue1 = p_kept_value1,
        KeptValue2 = p_kept_value2, PhoneRights = p_phone_rights, ReportTabs = p_report_tabs,
        MayEditCalls = p_edit_calls, MayViewCallList = p_view_call_list, MayRegisterPoints = p_register_points,
        MayChargeRiders = p_charge_riders, OrderScope = p_order_scope, MaySetRiderGrade = p_set_rider_grade,
        MayViewFinished = p_view_finished, MayForceDispatch = p_force_dispatch, MayEditPoints = p_edit_points,
        MayViewBoard = p_view_board, SalesStaff = p_sales_staff, MayDeleteFares = p_delete_fares
    WHERE UserNo = p_user_no;
    RETURN 0;
EXCEPTION
    -- Another desk took the login id meanwhile.
    WHEN unique_violation THEN
        RETURN 1;
END
$$;

-- 1 when the staff user is gone, 0 when there was no such staff user.
CREATE FUNCTION bp_UserDel(p_user_no integer) RETURNS integer
LANGUAGE plpgsql AS $$
DECLARE
    v_caller tpCaller := fn_RequireAdministrator();
    v_company integer;
BEGIN
    SELECT CoID INTO v_company FROM tbUser WHERE UserNo = p_user_no AND UserClass = 2;
    IF NOT FOUND THEN
        RETURN 0;
    END IF;
    IF v_company <> v_caller.CoID THEN
        PERFORM fn_RefuseCall(format('staff user %s is not of the caller''s company', p_user_no));
    END IF;
    DELETE FROM tbUser WHERE UserNo = p_user_no;
    RETURN 1;
END $$;
