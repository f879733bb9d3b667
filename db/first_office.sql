-- An empty office: one company, its administrator, and the PC he sits at.
INSERT INTO tbCallGroup (GroupID, GroupName) VALUES (10002, :'company');
INSERT INTO tbCompany (CoName, CoGroup, OrgLevel) VALUES (:'company', 10002, 1);
INSERT INTO tbUser (CoID, UserID, UserName, UserClass, PasswordHash)
SELECT CoID, 'admin', '관리자', 0, fn_HashPassword((SELECT Value FROM FirstPassword)) FROM tbCompany;
