-- One dividend setting of the top company, for the company record's and the dividend lists' choices.
INSERT INTO tbDividend (CoID, Region, Shares, Units)
VALUES (1, '전주', '{30,20,10,0,0,10,10,10,5,5,0}', '{1,1,1,1,1,1,1,1,1,1,0}');
