-- Saves that a desk may send again (tbRequest). A save that an operator may retry has a form with one more argument,
-- the request id, which claims the id, runs the save and keeps its answer, all in the save's own transaction: a
-- commit that reached the server answers every retry, and a save that did not commit left no claim behind.

-- The stored answer of the request, or NULL when this call has claimed it and must do the work. A claim that another
-- transaction holds is waited for, so two tries in flight at once still make one save. The id sent again with other
-- values, or by another user, raises KV409: it names another action, or the desk lost track of its own. The caller
-- comes first, so that an unbound connection learns nothing of any request.
CREATE FUNCTION fn_ClaimRequest(p_request text, p_procedure text, p_arguments text) RETURNS jsonb
LANGUAGE plpgsql AS $$
DECLARE
    v_caller tpCaller := fn_Caller();
    v_id uuid;
    v_stored tbRequest;
BEGIN
    IF p_request !~* '^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$' THEN
        RAISE EXCEPTION 'not a request id: %', p_request USING ERRCODE = 'invalid_parameter_value';
    END IF;
    v_id := p_request::uuid;
    -- One action may run several procedures under its id (a bulk SMS makes its message, then queues it), so the claim
    -- is the id's for this procedure. A claim found neither free nor stored (a snapshot older than the row that took
    -- it) is not this save's to answer: the conflict, never a bare "no rows".
    INSERT INTO tbRequest (RequestID, ProcName, UserNo, Fingerprint)
    VALUES (v_id, p_procedure, v_caller.UserNo, md5(p_arguments))
    ON CONFLICT DO NOTHING;
    IF FOUND THEN
        RETURN NULL;
    END IF;
    SELECT * INTO v_stored FROM tbRequest WHERE RequestID = v_id AND ProcName = p_procedure;
    IF v_stored.RequestID IS NULL OR v_stored.Fingerprint <> md5(p_arguments)
       OR v_stored.UserNo IS DISTINCT FROM v_caller.UserNo THEN
        RAISE EXCEPTION '이 요청은 이미 다른 내용으로 처리되었습니다. 처리된 내용을 확인한 뒤 다시 입력하십시오.'
            USING ERRCODE = 'KV409';
    END IF;
    RETURN v_stored.Answer;
END $$;

-- Keeps the answer of a request that this transaction claimed.
CREATE FUNCTION fn_AnswerRequest(p_request text, p_procedure text, p_answer jsonb) RETURNS void
LANGUAGE sql AS $$
    UPDATE tbRequest SET Answer = p_answer WHERE RequestID = p_request::uuid AND ProcName = p_procedure
$$;
