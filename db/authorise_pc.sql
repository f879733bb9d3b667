-- Lets every user, or the one named, sign in on a PC.
INSERT INTO tbAuthNew (CoID, UserID, bAdmin, PcName, HddSerial, State)
SELECT CoID, UserID, (UserClass = 0)::integer, :'pc_name', :'pc_serial', 1 FROM tbUser WHERE :'user' IN ('', UserID)
ON CONFLICT (UserID, HddSerial, PcName) DO UPDATE SET State = 1;
