-- The company record, as the company dialog reads and saves it, the company list of 회사 관리, and the password of a
-- company's administrator login. A company's record is managed by the administrator of a company whose reach holds
-- it (a deputy only his own company's); a new company goes below a company of his reach.

-- What column 4 of the record shows for a stored password, which is kept as a hash only. A save that sends it back
-- sends "unchanged".
CREATE FUNCTION fn_StoredPasswordMark() RETURNS text
LANGUAGE sql IMMUTABLE AS $$
    SELECT '********'
$$;

CREATE FUNCTION fn_RequireCompanyManager(p_caller tpCaller, p_company integer) RETURNS tpCaller
LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM fn_RequireReach(p_caller, p_company);
    IF p_caller.UserClass <> 0 AND NOT (p_caller.UserClass = 1 AND p_company = p_caller.CoID) THEN
        PERFORM fn_RefuseCall(format('only an administrator manages the record of company %s', p_company));
    END IF;
    RETURN p_caller;
END $$;

-- The companies of a company's subtree (its reach), parents before their children in the order of the tree's paths,
-- with a name that contains the text typed (every one for an empty text). Column 15 is the row's parent, 0 for none;
-- columns 17, 18 and 21 to 23 carry it too for the kinds that they stand for. No ledger holds a company's coin,
-- donations, pay or withdrawal limit, so those are 0.
CREATE FUNCTION bp_SearchCompany3(p_company integer, p_name text)
RETURNS TABLE (CoID integer, CoName text, Representative text, CoTel text, CoFax text, CoHp text, CancelTel text,
               CoAccount text, CoAccountHolder text, BankCode integer, CtiNumber text, Coin real, Donation real,
               PayBalance integer, ParentID integer, OrgLevel integer, DistrictParent integer, BranchParent integer,
               VirtualAccount text, CoMemo text, RoomParent integer, HeadParent integer, CentreParent integer,
               MainNumber text, PeriodName text, WithdrawalLimit integer)
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_caller tpCaller := fn_Caller();
BEGIN
    PERFORM fn_RequireCompanyManager(v_caller, p_company);

    RETURN QUERY
    WITH RECURSIVE tree AS (
        SELECT c.CoID, ARRAY[c.CoID] AS path FROM tbCompany c WHERE c.CoID = p_company
        UNION ALL
        SELECT c.CoID, t.path || c.CoID FROM tbCompany c JOIN tree t ON c.ParentID = t.CoID
    )
    SELECT c.CoID, c.CoName, c.Representative, c.CoTel, c.CoFax, c.CoHp, c.CancelTel, c.CoAccount,
           c.CoAccountHolder, coalesce(c.CoBankCode, 0), c.CtiNumber, 0::real, 0::real, 0,
           CASE WHEN c.CoID = p_company THEN 0 ELSE coalesce(c.ParentID, 0) END, c.OrgLevel::integer,
           CASE WHEN c.OrgLevel = 5 THEN coalesce(c.ParentID, 0) ELSE 0 END,
           CASE WHEN c.OrgLevel = 6 THEN coalesce(c.ParentID, 0) ELSE 0 END,
           coalesce(v.Account, ''), c.CoMemo,
           CASE WHEN c.OrgLevel = 2 THEN coalesce(c.ParentID, 0) ELSE 0 END,
           CASE WHEN c.OrgLevel = 4 THEN coalesce(c.ParentID, 0) ELSE 0 END,
           CASE WHEN c.OrgLevel = 3 THEN coalesce(c.ParentID, 0) ELSE 0 END,
           c.MainNumber, coalesce(p.PeriodName, ''), 0
    FROM tree t
    JOIN tbCompany c ON c.CoID = t.CoID
    LEFT JOIN tbVirtualAccount v ON v.CoID = c.CoID
    LEFT JOIN tbPeriod p ON p.PeriodCode = c.PeriodCode
    WHERE c.CoName LIKE '%' || fn_LikeLiteral(coalesce(p_name, '')) || '%'
    ORDER BY t.path;
END $$;

-- One company's record in the 48 columns of the company dialog. The second argument, the desk's company, is the
-- session's. No password comes back: column 4 only marks that one is stored.
CREATE FUNCTION bp_GetCompanyInfo(p_company integer, p_signed_in integer)
RETURNS TABLE (CoName text, Representative text, AdminID text, AdminPassword text, CoTel text, CoFax text,
               CoHp text, CancelTel text, CoGroup integer, StartPrefix text, Unused11 integer, DefaultPoints integer,
               SendsRiderSms integer, SendsCustomerSms integer, UsesCarInfo integer, OrderOption integer,
               ReserveMinutes integer, DefaultFare integer, DefaultFee integer, DefaultState integer,
               DefaultShare integer, DefaultCallOption integer, CoAccount text, CoAccountHolder text,
               BankCode integer, AccountEditable integer, CtiNumber text, CardFeePercent integer,
               Introduction text, DialPrefix text, BusinessNumber text, BusinessName text, BusinessOwner text,
               BusinessType text, BusinessItem text, BusinessAddress text, BusinessTel text, BusinessEmail text,
               OwnerResidentNo text, DividendID integer, VirtualAccount text, OrgLevel integer, ParentID integer,
               MainNumber text, PeriodCode integer, PayBalance integer, WithdrawalLimit integer,
               PeriodEditable integer)
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_caller tpCaller := fn_Caller();
BEGIN
    PERFORM fn_RequireCompanyManager(v_caller, p_company);

    RETURN QUERY
    SELECT c.CoName, c.Representative, coalesce(u.UserID, ''),
           CASE WHEN coalesce(u.PasswordHash, '') <> '' THEN fn_StoredPasswordMark() ELSE '' END,
           c.CoTel, c.CoFax, c.CoHp, c.CancelTel, c.CoGroup, c.StartPrefix, 0, c.DefaultPoints,
           c.SendsRiderSms::integer, c.SendsCustomerSms::integer, c.UsesCarInfo::integer, c.OrderOption::integer,
           c.ReserveMinutes::integer, c.DefaultFare, c.DefaultFee, c.DefaultState::integer, c.DefaultShare::integer,
           c.DefaultCallOption::integer, c.CoAccount, c.CoAccountHolder, coalesce(c.CoBankCode, 0),
           c.AccountEditable::integer, c.CtiNumber, c.CardFeePercent::integer, c.Introduction, c.DialPrefix,
           c.BusinessNumber, c.BusinessName, c.BusinessOwner, c.BusinessType, c.BusinessItem, c.BusinessAddress,
           c.BusinessTel, c.BusinessEmail, c.OwnerResidentNo, coalesce(c.DividendID, 0), coalesce(v.Account, ''),
           c.OrgLevel::integer, coalesce(c.ParentID, 0), c.MainNumber, coalesce(c.PeriodCode, 0), 0, 0,
           c.PeriodEditable::integer
    FROM tbCompany c
    LEFT JOIN tbUser u ON u.CoID = c.CoID AND u.UserClass = 0
    LEFT JOIN tbVirtualAccount v ON v.CoID = c.CoID
    WHERE c.CoID = p_company;
END $$;

-- 0 when a new company may take the code: 0 itself (the next free one is given) or a free one of 1 to 32767; 1 when
-- a company has it; 2 for a code out of that range.
CREATE FUNCTION bp_CheckCoID(p_company integer) RETURNS integer
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_caller tpCaller := fn_RequireAdministrator();
BEGIN
    IF p_company = 0 THEN
        RETURN 0;
    ELSIF p_company NOT BETWEEN 1 AND 32767 THEN
        RETURN 2;
    END IF;
    RETURN CASE WHEN EXISTS (SELECT FROM tbCompany c WHERE c.CoID = p_company) THEN 1 ELSE 0 END;
END $$;

-- The companies that a company of kind p_kind may be placed under: those of the desk company's reach of a higher
-- level, and, asked for the desk company's own kind, its own parent, which lies outside its reach. None for kind 1.
CREATE FUNCTION bp_GetInCoGroup(p_company integer, p_kind integer) RETURNS TABLE (CoID integer, CoName text)
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_caller tpCaller := fn_Caller();
BEGIN
    PERFORM fn_RequireCompanyManager(v_caller, p_company);

    RETURN QUERY
    SELECT c.CoID, c.CoName
    FROM tbCompany c
    WHERE c.OrgLevel < p_kind
      AND (EXISTS (SELECT FROM vwCompanyReach r WHERE r.ViewerID = p_company AND r.CoID = c.CoID)
           OR c.CoID = (SELECT own.ParentID FROM tbCompany own WHERE own.CoID = p_company AND own.OrgLevel = p_kind))
    ORDER BY c.OrgLevel, c.CoName COLLATE "ko-x-icu", c.CoID;
END $$;

-- The dividend settings that a company's record may choose from: those of its top company, which alone keeps them.
-- Each share's value, then its unit (0 won, 1 percent), in the order 회사, 센터, 본사, 찍기, 본사, 지부, 지사, 고객 본인,
-- 1촌, VIP, 기부금.
CREATE FUNCTION bp_SearchDividendData(p_company integer)
RETURNS TABLE (DividendID integer, Region text,
               Value1 integer, Unit1 integer, Value2 integer, Unit2 integer, Value3 integer, Unit3 integer,
               Value4 integer, Unit4 integer, Value5 integer, Unit5 integer, Value6 integer, Unit6 integer,
               Value7 integer, Unit7 integer, Value8 integer, Unit8 integer, Value9 integer, Unit9 integer,
               Value10 integer, Unit10 integer, Value11 integer, Unit11 integer)
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_caller tpCaller := fn_RequireReach(p_company);
BEGIN
    RETURN QUERY
    SELECT d.DividendID, d.Region,
           d.Shares[1], d.Units[1]::integer, d.Shares[2], d.Units[2]::integer, d.Shares[3], d.Units[3]::integer,
           d.Shares[4], d.Units[4]::integer, d.Shares[5], d.Units[5]::integer, d.Shares[6], d.Units[6]::integer,
           d.Shares[7], d.Units[7]::integer, d.Shares[8], d.Units[8]::integer, d.Shares[9], d.Units[9]::integer,
           d.Shares[10], d.Units[10]::integer, d.Shares[11], d.Units[11]::integer
    FROM tbDividend d
    WHERE d.CoID = (SELECT c.TopID FROM tbCompany c WHERE c.CoID = p_company)
    ORDER BY d.DividendID;
END $$;

-- Registers a company (a code that no company has, or 0 for the next free one) or saves one, in the order of the
-- company dialog's fields. Answers the company's id, -2 for a login id that a user has, -3 for a mobile number that
-- another company has (an empty one is never taken), -4 for a registration under a code that a company has, -5 for a
-- CTI number that another company of the call group holds.
--
-- What the desk offers only to some is kept as stored for the others: the business fields, numbers and SMS switches
-- that a company of level 1 alone edits, the dividend that it and the top company choose, the account while it is
-- locked and the remittance code while its own lock is on. The kind and parent may change only to a kind below the
-- caller's and a parent in his reach; unchanged, they stay whatever they are. A new company gets its administrator
-- login, with the password hashed, and, heading its own in-group, that in-group's row; its call group and area are its
-- parent's. The change log follows from the trigger.
CREATE FUNCTION bp_SaveCompanyEx(
    p_company integer, p_centre integer, p_group integer, p_parent integer, p_name text, p_representative text,
    p_admin_id text, p_password text, p_tel text, p_fax text, p_hp text, p_cancel_tel text, p_start_prefix text,
    p_unused14 integer, p_default_points integer, p_rider_sms integer, p_customer_sms integer, p_car_info integer,
    p_order_option integer, p_reserve_minutes integer, p_default_fare integer, p_default_fee integer,
    p_default_state integer, p_default_share integer, p_default_call_option integer, p_account text, p_holder text,
    p_bank integer, p_cti text, p_card_fee integer, p_introduction text, p_dial_prefix text, p_business_number text,
    p_business_name text, p_business_owner text, p_resident_no text, p_business_type text, p_business_item text,
    p_business_address text, p_business_tel text, p_business_email text, p_dividend integer, p_parent_again integer,
    p_kind integer, p_main_number text, p_period integer)
RETURNS integer
LANGUAGE plpgsql AS $$
DECLARE
    v_caller tpCaller := fn_Caller();
    v_old tbCompany;
    v_new tbCompany;
    v_parent tbCompany;
    v_registering boolean := coalesce(p_password, '') NOT IN ('', fn_StoredPasswordMark());
    v_first_level boolean := v_caller.OrgLevel = 1;
    v_sequence text := pg_get_serial_sequence('tbCompany', 'coid');
    v_constraint text;
BEGIN
    IF v_caller.UserClass > 1 THEN
        PERFORM fn_RefuseCall('only an administrator saves a company''s record');
    END IF;
    PERFORM fn_RequireWidths(80, '회사명', p_name, '대표자명', p_representative, '출발지 추가문자', p_start_prefix,
                             '계좌번호', p_account, '예금주', p_holder, 'TAPI 지사코드', p_dial_prefix, '사업자번호',
                             p_business_number, '사업자상호', p_business_name, '사업자대표', p_business_owner,
                             '주민번호', p_resident_no, '업태', p_business_type, '종목', p_business_item, '이메일',
                             p_business_email);
    PERFORM fn_RequireWidths(40, '전화번호', p_tel, '팩스번호', p_fax, '휴대폰번호', p_hp, '캔슬 번호', p_cancel_tel,
                             'CTI 번호', p_cti, '사업자전화', p_business_tel, '대표번호', p_main_number);
    PERFORM fn_RequireWidths(150, '사업장주소', p_business_address);
    PERFORM fn_RequireWidths(1000, '회사 안내', p_introduction);
    PERFORM fn_RequireWidths(20, '로그인ID', p_admin_id);
    IF p_parent IS DISTINCT FROM p_parent_again THEN
        RAISE EXCEPTION 'the parent is given as % and as %', p_parent, p_parent_again USING ERRCODE = '22023';
    END IF;
    IF p_order_option NOT BETWEEN 0 AND 90 OR p_default_state NOT BETWEEN 0 AND 5 OR p_default_share NOT BETWEEN 0 AND 2
       OR p_default_call_option NOT BETWEEN 0 AND 2 OR p_reserve_minutes NOT BETWEEN 0 AND 32767
       OR p_card_fee NOT BETWEEN 0 AND 20 OR p_kind NOT BETWEEN 1 AND 6 THEN
        RAISE EXCEPTION 'a setting of company % is out of its range', p_company USING ERRCODE = '22023';
    END IF;
    IF coalesce(p_name, '') = '' THEN
        RAISE EXCEPTION '회사명을 입력하세요' USING ERRCODE = '22023';
    END IF;

    SELECT * INTO v_old FROM tbCompany c WHERE c.CoID = p_company FOR NO KEY UPDATE;
    IF FOUND AND v_registering THEN
        RETURN -4;
    ELSIF FOUND THEN
        PERFORM fn_RequireCompanyManager(v_caller, p_company);
        v_new := v_old;
    ELSE
        IF v_caller.UserClass <> 0 OR v_caller.OrgLevel >= 6 THEN
            PERFORM fn_RefuseCall('only an administrator above a 지사 registers a company');
        END IF;
        IF p_company NOT BETWEEN 0 AND 32767 THEN
            RAISE EXCEPTION 'company code % is out of range', p_company USING ERRCODE = '22023';
        END IF;
        -- Its administrator login is made below: never one without an id or a password.
        IF coalesce(btrim(p_admin_id), '') = '' THEN
            RAISE EXCEPTION '로그인ID를 입력하세요' USING ERRCODE = '22023';
        END IF;
        IF coalesce(btrim(p_password), '') = '' THEN
            RAISE EXCEPTION '비밀번호를 입력하세요' USING ERRCODE = '22023';
        END IF;
        v_new.coid := p_company;
        v_new.orglevel := NULL;
        v_new.parentid := NULL;
    END IF;

    -- Where the company stands.
    IF p_kind IS DISTINCT FROM v_new.OrgLevel AND (p_kind <= v_caller.OrgLevel OR v_new.CoID = v_caller.CoID) THEN
        PERFORM fn_RefuseCall(format('kind %s is not below the caller''s', p_kind));
    END IF;
    IF nullif(p_parent, 0) IS DISTINCT FROM v_new.ParentID THEN
        IF nullif(p_parent, 0) IS NULL THEN
            RAISE EXCEPTION '상위회사를 선택하세요!' USING ERRCODE = '22023';
        END IF;
        PERFORM fn_RequireReach(v_caller, p_parent);
    END IF;
    v_new.orglevel := p_kind;
    v_new.parentid := nullif(p_parent, 0);
    IF v_new.ParentID IS NULL AND v_old.CoID IS NULL THEN
        RAISE EXCEPTION '상위회사를 선택하세요!' USING ERRCODE = '22023';
    END IF;
    SELECT * INTO v_parent FROM tbCompany c WHERE c.CoID = v_new.ParentID;

    IF fn_Digits(coalesce(p_hp, '')) <> '' AND fn_Digits(p_hp) IS DISTINCT FROM fn_Digits(v_old.CoHp)
       AND EXISTS (SELECT FROM tbCompany c WHERE fn_Digits(c.CoHp) = fn_Digits(p_hp) AND c.CoID <> v_new.CoID) THEN
        RETURN -3;
    END IF;
    IF v_old.CoID IS NULL AND EXISTS (SELECT FROM tbUser u WHERE u.UserID = p_admin_id) THEN
        RETURN -2;
    END IF;

    v_new.coname := p_name;
    v_new.representative := coalesce(p_representative, '');
    v_new.cofax := coalesce(p_fax, '');
    v_new.cohp := coalesce(p_hp, '');
    v_new.startprefix := coalesce(p_start_prefix, '');
    v_new.introduction := coalesce(p_introduction, '');
    v_new.defaultpoints := p_default_points;
    v_new.usescarinfo := p_car_info;
    v_new.orderoption := p_order_option;
    v_new.reserveminutes := p_reserve_minutes;
    v_new.defaultstate := p_default_state;
    v_new.defaultshare := p_default_share;
    v_new.defaultcalloption := p_default_call_option;
    v_new.cardfeepercent := p_card_fee;
    IF v_first_level THEN
        v_new.cotel := coalesce(p_tel, '');
        v_new.canceltel := coalesce(p_cancel_tel, '');
        v_new.mainnumber := coalesce(p_main_number, '');
        v_new.ctinumber := btrim(coalesce(p_cti, ''));
        v_new.dialprefix := coalesce(p_dial_prefix, '');
        v_new.defaultfare := p_default_fare;
        v_new.defaultfee := p_default_fee;
        v_new.sendsridersms := p_rider_sms;
        v_new.sendscustomersms := p_customer_sms;
        v_new.businessnumber := coalesce(p_business_number, '');
        v_new.businessname := coalesce(p_business_name, '');
        v_new.businessowner := coalesce(p_business_owner, '');
        v_new.ownerresidentno := replace(coalesce(p_resident_no, ''), '-', '');
        v_new.businesstype := coalesce(p_business_type, '');
        v_new.businessitem := coalesce(p_business_item, '');
        v_new.businessaddress := coalesce(p_business_address, '');
        v_new.businesstel := coalesce(p_business_tel, '');
        v_new.businessemail := coalesce(p_business_email, '');
    END IF;
    -- A company of level 1 and the top company, whose settings they are, choose the dividend.
    IF v_first_level OR v_caller.CoID = v_caller.TopID THEN
        IF nullif(p_dividend, 0) IS DISTINCT FROM v_new.DividendID AND nullif(p_dividend, 0) IS NOT NULL
           AND NOT EXISTS (SELECT FROM tbDividend d WHERE d.DividendID = p_dividend AND d.CoID = v_caller.TopID) THEN
            PERFORM fn_RefuseCall(format('dividend %s is not the top company''s', p_dividend));
        END IF;
        v_new.dividendid := nullif(p_dividend, 0);
    END IF;
    IF coalesce(v_old.AccountEditable, 1) = 1 THEN
        v_new.cobankcode := nullif(p_bank, 0);
        v_new.coaccount := coalesce(p_account, '');
        v_new.coaccountholder := coalesce(p_holder, '');
    END IF;
    IF coalesce(v_old.PeriodEditable, 1) = 1 THEN
        v_new.periodcode := nullif(p_period, 0);
    END IF;
    -- A line opens the reception of one company, so the record gives one by the line dialogs' rule: none that another
    -- company of the call group holds. An empty one leaves the company without calls of its own, as before.
    IF v_new.CtiNumber <> '' AND v_new.CtiNumber IS DISTINCT FROM v_old.CtiNumber
       AND fn_LineKeyTaken(coalesce(v_new.CoGroup, v_parent.CoGroup), v_new.CtiNumber, v_new.CoID) THEN
        RETURN -5;
    END IF;

    BEGIN
        IF v_old.CoID IS NOT NULL THEN
            -- Only a move derives the ancestors of the company and its subtree again.
            IF (v_new.OrgLevel, v_new.ParentID) IS DISTINCT FROM (v_old.OrgLevel, v_old.ParentID) THEN
                UPDATE tbCompany c SET OrgLevel = v_new.OrgLevel, ParentID = v_new.ParentID WHERE c.CoID = v_new.CoID;
            END IF;
            UPDATE tbCompany c
            SET CoName = v_new.CoName,
                Representative = v_new.Representative, CoTel = v_new.CoTel, CoFax = v_new.CoFax, CoHp = v_new.CoHp,
                CancelTel = v_new.CancelTel, MainNumber = v_new.MainNumber, CtiNumber = v_new.CtiNumber,
                DialPrefix = v_new.DialPrefix, StartPrefix = v_new.StartPrefix, Introduction = v_new.Introduction,
                DefaultPoints = v_new.DefaultPoints, DefaultFare = v_new.DefaultFare, DefaultFee = v_new.DefaultFee,
                DefaultState = v_new.DefaultState, DefaultShare = v_new.DefaultShare,
                DefaultCallOption = v_new.DefaultCallOption, OrderOption = v_new.OrderOption,
                ReserveMinutes = v_new.ReserveMinutes, CardFeePercent = v_new.CardFeePercent,
                SendsRiderSms = v_new.SendsRiderSms, SendsCustomerSms = v_new.SendsCustomerSms,
                UsesCarInfo = v_new.UsesCarInfo, BusinessNumber = v_new.BusinessNumber,
                BusinessName = v_new.BusinessName, BusinessOwner = v_new.BusinessOwner,
                OwnerResidentNo = v_new.OwnerResidentNo, BusinessType = v_new.BusinessType,
                BusinessItem = v_new.BusinessItem, BusinessAddress = v_new.BusinessAddress,
                BusinessTel = v_new.BusinessTel, BusinessEmail = v_new.BusinessEmail, CoBankCode = v_new.CoBankCode,
                CoAccount = v_new.CoAccount, CoAccountHolder = v_new.CoAccountHolder, PeriodCode = v_new.PeriodCode,
                DividendID = v_new.DividendID
            WHERE c.CoID = v_new.CoID;
            RETURN v_new.CoID;
        END IF;

        -- A typed code moves the sequence past it, and the next free code passes over any typed before.
        IF v_new.CoID = 0 THEN
            LOOP
                v_new.coid := nextval(v_sequence);
                EXIT WHEN NOT EXISTS (SELECT FROM tbCompany c WHERE c.CoID = v_new.CoID);
            END LOOP;
        ELSIF v_new.CoID > coalesce(pg_sequence_last_value(v_sequence::regclass), 0) THEN
            PERFORM setval(v_sequence, v_new.CoID);
        END IF;
        INSERT INTO tbCompany (CoID, CoName, CoGroup, CoArea, OrgLevel, ParentID, Representative, CoTel, CoFax, CoHp,
                               CancelTel, MainNumber, CtiNumber, DialPrefix, StartPrefix, Introduction, DefaultPoints,
                               DefaultFare, DefaultFee, DefaultState, DefaultShare, DefaultCallOption, OrderOption,
                               ReserveMinutes, CardFeePercent, SendsRiderSms, SendsCustomerSms, UsesCarInfo,
                               OwnCompanyOnly, HidesCancelMenu, ShowsFullNumbers, BusinessNumber, BusinessName,
                               BusinessOwner, OwnerResidentNo, BusinessType, BusinessItem, BusinessAddress,
                               BusinessTel, BusinessEmail, CoBankCode, CoAccount, CoAccountHolder, PeriodCode,
                               DividendID, TopID, RoomID, CenterID, CoInGroup, DistrictID)
        VALUES (v_new.CoID, v_new.CoName, v_parent.CoGroup, v_parent.CoArea, v_new.OrgLevel, v_new.ParentID,
                v_new.Representative, coalesce(v_new.CoTel, ''), v_new.CoFax, v_new.CoHp,
                coalesce(v_new.CancelTel, ''), coalesce(v_new.MainNumber, ''), coalesce(v_new.CtiNumber, ''),
                coalesce(v_new.DialPrefix, ''), v_new.StartPrefix, v_new.Introduction, v_new.DefaultPoints,
                coalesce(v_new.DefaultFare, 0), coalesce(v_new.DefaultFee, 0), v_new.DefaultState, v_new.DefaultShare,
                v_new.DefaultCallOption, v_new.OrderOption, v_new.ReserveMinutes, v_new.CardFeePercent,
                coalesce(v_new.SendsRiderSms, 0), coalesce(v_new.SendsCustomerSms, 0), v_new.UsesCarInfo, 0, 0, 0,
                coalesce(v_new.BusinessNumber, ''), coalesce(v_new.BusinessName, ''),
                coalesce(v_new.BusinessOwner, ''), coalesce(v_new.OwnerResidentNo, ''),
                coalesce(v_new.BusinessType, ''), coalesce(v_new.BusinessItem, ''),
                coalesce(v_new.BusinessAddress, ''), coalesce(v_new.BusinessTel, ''),
                coalesce(v_new.BusinessEmail, ''), v_new.CoBankCode, v_new.CoAccount, v_new.CoAccountHolder,
                v_new.PeriodCode, v_new.DividendID, 0, 0, 0, 0, 0)
        RETURNING * INTO v_new;
        INSERT INTO tbUser (CoID, UserID, UserClass, PasswordHash, UserName)
        VALUES (v_new.CoID, btrim(p_admin_id), 0, fn_HashPassword(btrim(p_password)), v_new.CoName || ' 관리자');
        IF v_new.CoInGroup = v_new.CoID THEN
            INSERT INTO tbInGroup (InGroupID, InGroupName, GroupID) VALUES (v_new.CoID, v_new.CoName, v_new.CoGroup);
        END IF;
        -- A new company takes its parent's fee bands, and a company that is its own centre the fare by distance of
        -- its parent's centre: without them every fee it takes and every fare by distance it offers would be 0.
        INSERT INTO tbCost (CoID, Cost, Receipts)
        SELECT v_new.CoID, t.Cost, t.Receipts FROM tbCost t WHERE t.CoID = v_new.ParentID;
        IF v_new.CenterID = v_new.CoID THEN
            INSERT INTO tbDistanceCost (CenterID, BaseDistance, BaseFare, FirstStep, FirstPrice, FirstBandEnd,
                                        SecondStep, SecondPrice, NightSurcharge, NightFrom, NightUntil)
            SELECT v_new.CoID, d.BaseDistance, d.BaseFare, d.FirstStep, d.FirstPrice, d.FirstBandEnd, d.SecondStep,
                   d.SecondPrice, d.NightSurcharge, d.NightFrom, d.NightUntil
            FROM tbDistanceCost d WHERE d.CenterID = v_parent.CenterID;
        END IF;
        RETURN v_new.CoID;
    EXCEPTION WHEN unique_violation THEN
        GET STACKED DIAGNOSTICS v_constraint = CONSTRAINT_NAME;
        RETURN CASE WHEN v_constraint LIKE 'tbuser%' THEN -2 WHEN v_constraint LIKE '%cohp%' THEN -3
                    WHEN v_constraint = 'tbcompany_line_key' THEN -5 ELSE -4 END;
    END;
END $$;

-- Changes the password of a company's administrator login, given the one in force, which is checked, and counted
-- when wrong, as at the sign-in window. 0 changed; 1 the company has no administrator; 3 a wrong password, or one
-- typed while the login is locked.
CREATE FUNCTION bp_UpdateAdminPassword(p_company integer, p_current text, p_new text) RETURNS integer
LANGUAGE plpgsql AS $$
DECLARE
    v_caller tpCaller := fn_Caller();
    v_admin tbUser;
BEGIN
    PERFORM fn_RequireCompanyManager(v_caller, p_company);
    IF char_length(btrim(coalesce(p_new, ''))) < 4 THEN
        RAISE EXCEPTION '비밀번호는 4자리 이상 입력하십시오.' USING ERRCODE = '22023';
    END IF;

    SELECT * INTO v_admin FROM tbUser u WHERE u.CoID = p_company AND u.UserClass = 0 FOR NO KEY UPDATE;
    IF NOT FOUND THEN
        RETURN 1;
    END IF;
    IF fn_CheckPassword(v_admin.UserID, coalesce(p_current, '')) <> v_admin.UserNo THEN
        RETURN 3;
    END IF;
    UPDATE tbUser u SET PasswordHash = fn_HashPassword(btrim(p_new)) WHERE u.UserNo = v_admin.UserNo;
    RETURN 0;
END $$;
