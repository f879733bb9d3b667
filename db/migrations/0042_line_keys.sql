-- A call on a line opens the reception of the one company that holds the line, so within a call group a line key
-- belongs to one company at most.
CREATE UNIQUE INDEX tbCompany_line_key ON tbCompany (CoGroup, CtiNumber) WHERE CtiNumber <> '';
