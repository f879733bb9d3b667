-- A recommender is a rider or a company, and their ids overlap: the kind says which (0 센터, 1 본사, 2 지부, 3 지사,
-- 4 기사). Rows from before named riders.
ALTER TABLE tbRider ADD COLUMN RecommenderKind smallint NOT NULL DEFAULT 4
    CONSTRAINT tbRider_RecommenderKind_range CHECK (RecommenderKind BETWEEN 0 AND 4);

-- The rider app's shop sells nothing for less than nothing, nor below level 0.
ALTER TABLE tbShopItem ADD CONSTRAINT tbShopItem_not_negative CHECK (Price >= 0 AND Level >= 0) NOT VALID;
