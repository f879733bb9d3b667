-- Push notices to the customers of one company's app. Only a company administrator sends them, to a company of his
-- reach. The notice is recorded in the signed-in user's name and under the company's own topic key, whatever the
-- desk sends; the desk records the outcome once the request has ended.

-- Records a notice before it is sent: answers the notice id, with which the desk records the outcome.
CREATE FUNCTION bp_SendCuAppMsg(p_company integer, p_topic text, p_title text, p_body text, p_user integer)
RETURNS integer
LANGUAGE plpgsql AS $$
DECLARE
    v_caller tpCaller := fn_RequireReach(p_company);
    v_key text;
    v_id integer;
BEGIN
    IF v_caller.UserClass <> 0 THEN
        PERFORM fn_RefuseCall('only a company administrator sends app notices');
    END IF;
    -- What the desk refuses first, in its words.
    IF coalesce(p_title, '') = '' THEN
        RAISE EXCEPTION '제목의 내용이 없습니다. 제목을 입력하세요!!' USING ERRCODE = '22023';
    END IF;
    IF coalesce(p_body, '') = '' THEN
        RAISE EXCEPTION '메시지 내용이 없습니다. 내용을 입력하세요!!' USING ERRCODE = '22023';
    END IF;
    PERFORM fn_RequireWidths(2000, '내용', p_body);
    SELECT c.AppTopicKey INTO v_key FROM tbCompany c WHERE c.CoID = p_company;
    IF NOT FOUND THEN
        RETURN 0;
    END IF;
    INSERT INTO tbCuAppNotice (CoID, Topic, Title, Body, UserNo, SessionID)
    VALUES (p_company, v_key, p_title, p_body, v_caller.UserNo, v_caller.SessionID)
    RETURNING NoticeID INTO v_id;
    RETURN v_id;
END $$;

-- Records how a notice's request ended: the service's status, or the network's error with status 0. Each sending has
-- its own record, a try again after a failure too; answers 1, or 0 for a notice that is not the caller's or that the
-- service took already.
CREATE FUNCTION bp_SetCuAppMsgOutcome(p_notice integer, p_status integer, p_error text)
RETURNS integer
LANGUAGE plpgsql AS $$
DECLARE
    v_caller tpCaller := fn_Caller();
BEGIN
    UPDATE tbCuAppNotice n
    SET Status = coalesce(p_status, 0), Outcome = left(coalesce(p_error, ''), 500), EndedAt = now()
    WHERE n.NoticeID = p_notice AND n.UserNo = v_caller.UserNo AND n.Status <> 200;
    RETURN CASE WHEN FOUND THEN 1 ELSE 0 END;
END $$;
