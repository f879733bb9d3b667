-- Korean order that ignores case, as the desk's lists sort their texts: a list sorted on the server comes in the
-- order that a sort of its cells on the desk would give, and without a lower() of every text.
CREATE COLLATION korean_ci (provider = icu, locale = 'ko-u-ks-level2', deterministic = false);
