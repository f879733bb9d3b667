-- A sample office. Every person and number is invented. tests/support/Sample.h names what the tests rely on.

INSERT INTO tbCallGroup VALUES (10002, '한빛연합'), (10003, '누리연합');

INSERT INTO tbCompany (CoID, ParentID, OrgLevel, CoGroup, CoName, CoTel, MainNumber, CtiNumber) VALUES
    (1, NULL, 1, 10002, '한빛대리', '063-555-0100', '063-555-0100', '1'),
    (2, 1, 2, 10002, '한빛상황실', '063-555-0200', '063-555-0200', '2'),
    (3, 2, 3, 10002, '전주콜센타', '063-555-0300', '063-555-0300', '3'),
    (4, 3, 4, 10002, '온고을대리', '063-555-0400', '063-555-0400', '4'),
    (5, 4, 5, 10002, '덕진지부', '063-555-0500', '063-555-0500', '5'),
    (6, 5, 6, 10002, '송천지사', '063-555-0600', '063-555-0600', '6'),
    (7, 3, 4, 10002, '모악대리', '063-555-0700', '063-555-0700', '7'),
    (8, 1, 3, 10003, '누리콜센타', '063-555-0800', '063-555-0800', '8');
UPDATE tbCompany
SET DefaultFare = 15000, DefaultFee = 3000, DefaultPoints = 1000, ReserveMinutes = 30, CardFeePercent = 3,
    LocalAreaCode = '063', Representative = '대표' || CoID, Introduction = CoName || '입니다. 안전하게 모시겠습니다.',
    CoBankCode = 37, CoAccount = '555000000' || CoID, CoAccountHolder = CoName;
INSERT INTO tbInGroup SELECT CoID, CoName, CoGroup, '0105550000' || CoID FROM tbCompany WHERE CoID = CoInGroup;
INSERT INTO tbVirtualAccount (Account, CoID) SELECT '5559000000' || CoID, CoID FROM tbCompany;
-- The office opened 90 days ago, before its first past order (2_night.sql), with its first call money.
INSERT INTO tbCallMoney (CoID, Kind, Amount, Memo, WDate)
SELECT CoID, 0, 500000, '첫 입금', localtimestamp - interval '90 days' FROM tbCompany;
INSERT INTO tbSmscoin (coid, coin, memo) SELECT CoID, 1000, '첫 충전' FROM tbCompany;
INSERT INTO tbChild (ChID, CoID, ChName) VALUES (1, 1, '효자점'), (2, 1, '아중점');

SELECT fn_HashPassword(Value) AS hash FROM FirstPassword \gset
INSERT INTO tbUser (UserNo, CoID, UserID, UserName, UserClass, PasswordHash)
SELECT CoID, CoID, CASE CoID WHEN 1 THEN 'admin' ELSE 'admin' || CoID END, CoName || ' 관리자', 0, :'hash' FROM tbCompany;
INSERT INTO tbUser (UserNo, CoID, ChID, UserID, UserName, PasswordHash, AppPasswordHash, Retired) VALUES
    (11, 1, NULL, 'manager', '김실장', :'hash', :'hash', 0),
    (12, 1, NULL, 'operator', '이접수', :'hash', :'hash', 0),
    (13, 1, NULL, 'trainee', '박수습', :'hash', :'hash', 0),
    (14, 1, 1, 'branch', '최효자', :'hash', :'hash', 0),
    (15, 1, NULL, 'retired', '정퇴사', :'hash', :'hash', 1);
UPDATE tbUser SET MayViewBoard = 1, MayShowStatusBar = 1, Hp = '010-5550-00' || UserNo WHERE UserClass = 2;
UPDATE tbUser
SET MayTakeCalls = 1, MayEditCalls = 1, MaySendSms = 1, MayOpenRidersPane = 1, MayViewCallList = 1, MayViewFinished = 1,
    PhoneRights = 7
WHERE UserID IN ('manager', 'operator', 'branch');
UPDATE tbUser
SET MayManageRiders = 1, MayManageCustomers = 1, MayCompanySettle = 1, MayRiderSettle = 1, MaySharedSettle = 1,
    MayChargeRiders = 1, MayExportExcel = 1, MayRegisterPoints = 1, MaySetRiderGrade = 1, MayForceDispatch = 1,
    MayEditPoints = 1, MayDeleteFares = 1, ReportTabs = 255
WHERE UserID = 'manager';

INSERT INTO tbLocate VALUES
    (0, '전주'), (1, '완산'), (2, '덕진'), (3, '완주'), (4, '익산'), (5, '군산'), (6, '김제'), (7, '카바'), (8, '시외');
INSERT INTO tbPoint (PointID, PointName, Location, Latitude, Longitude, RegionIndex) VALUES
    (1, '전주역', '덕진구 우아동', 35849800, 127161800, 2),
    (2, '전주시청', '완산구 서노송동', 35824200, 127148000, 1),
    (3, '한옥마을', '완산구 풍남동', 35815000, 127153000, 1),
    (4, '고속버스터미널', '덕진구 금암동', 35834900, 127129000, 2),
    (5, '도청 사거리', '완산구 효자동', 35820300, 127108800, 1),
    (6, '덕진공원', '덕진구 덕진동', 35847500, 127121500, 2),
    (7, '월드컵경기장', '덕진구 반월동', 35868100, 127064400, 2),
    (8, '아중호수', '덕진구 우아동', 35826000, 127177000, 2),
    (9, '평화동 사거리', '완산구 평화동', 35795000, 127135000, 1),
    (10, '송천동 먹자골목', '덕진구 송천동', 35866000, 127124000, 2),
    (11, '삼례시장', '완주군 삼례읍', 35909000, 127070000, 3),
    (12, '익산역', '익산시 창인동', 35940300, 126946000, 4);
INSERT INTO tbUserPoint (PointID, PointName, UserNo) VALUES (3, '달빛주막', 1), (5, '별빛노래방', 12);
INSERT INTO tbPostCode VALUES
    ('55001', '효자동', '전북 전주시 완산구 효자동1가', '1~300'),
    ('55002', '효자동', '전북 전주시 완산구 효자동2가', ''),
    ('54801', '송천동', '전북 전주시 덕진구 송천동1가', ''),
    ('54901', '우아동', '전북 전주시 덕진구 우아동3가', '700~760');

INSERT INTO tbCost SELECT CoID, Cost, Receipts
FROM tbCompany, (VALUES (15000, 3000), (20000, 4000), (1000000, 20)) AS band (Cost, Receipts);
INSERT INTO tbDistanceCost SELECT CoID, 3000, 15000, 1000, 1000, 10000, 1000, 1500, 5000, 0, 5 FROM tbCompany WHERE CoID = CenterID;
INSERT INTO tbCostLocate (CoID, GroupID, SMemo, Locate, Cost, UserNo) VALUES
    (1, 10002, '금암동', '삼례', 20000, 1), (1, 10002, '덕진동', '익산', 30000, 1), (1, 10002, '송천동', '군산', 45000, 1),
    (1, 10002, '우아동', '봉동', 22000, 1), (1, 10002, '평화동', '김제', 35000, 1), (1, 10002, '효자동', '정읍', 50000, 1);
INSERT INTO tbAddr (AType, CoID, GroupID, Name, TelNum, Remark, UserID) VALUES
    (0, 1, 10002, '순환차량 1호', '01055509001', '자정부터 운행', 'admin'),
    (1, 1, 10002, '보험 사고접수', '0635559002', '24시간', 'admin');
INSERT INTO tbSmsPhrase (CoID, Msg) VALUES (1, '기사님이 곧 도착합니다.'), (1, '이용해 주셔서 감사합니다.');
INSERT INTO tbNotice (MType, WCoID, GroupID, InGroupID, COAREA, UserID, MSG) VALUES
    (0, 1, 10002, 0, 100, 'admin', '오늘 밤 눈이 옵니다. 시외 오더는 요금을 먼저 안내하세요.'),
    (1, 1, 10002, 1, 0, 'admin', '교대는 02시입니다.');
