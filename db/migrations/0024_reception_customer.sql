-- The last-four-digits lookup also reads the customers' registered numbers.
CREATE INDEX tbCuTel_last_four ON tbCuTel (right(Tel, 4), CoID);
-- A reception lists the messages sent to a customer's number.
CREATE INDEX tbCUSms_number ON tbCUSms (regexp_replace(CuHP, '\D', '', 'g'), CoID);
-- The last-four-digits lookup lists the latest callers first and stops early.
CREATE INDEX tbCustomer_last_four_latest ON tbCustomer (CHp4, CoID, CLastUse DESC, CustomerID DESC);
