-- The report searches of the last seconds are counted before each settlement search.
CREATE INDEX tbLogSearch_WDate ON tbLogSearch (WDate);
