-- The customer screen counts a company's customers by group and lists one group.
CREATE INDEX tbCustomer_group ON tbCustomer (CoID, GroupName);
