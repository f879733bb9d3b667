-- The rider management screen finds a rider by any part of his name or mobile number among a centre's thousands:
-- trigram indexes answer such a search without reading every rider. pg_trgm lies in a schema of its own, which the
-- program's role cannot see, as pgcrypto does.
CREATE SCHEMA trigram;
CREATE EXTENSION pg_trgm SCHEMA trigram;
CREATE INDEX tbRider_RName_trigram ON tbRider USING gin (RName trigram.gin_trgm_ops);
CREATE INDEX tbRider_RHPNum_trigram ON tbRider USING gin (RHPNum trigram.gin_trgm_ops);
