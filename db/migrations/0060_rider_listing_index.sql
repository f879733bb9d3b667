-- The rider list's ids in its own order (company, number, id), with the flags that choose a state beside them: a
-- centre's listing reads them from this index alone, already ordered, instead of reading and sorting every row of the
-- table.
CREATE INDEX tbRider_listing ON tbRider (RCoID, RNum, RiderID) INCLUDE (RIsOut, RIsStop, permition);
