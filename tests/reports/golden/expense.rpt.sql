-- Monthly then misc expenses of two locations
-- period: From {date 2026-01-01} to {date 2026-12-31}
INSERT INTO rptExpenses VALUES ('Ann O''Hara', 'Willow Creek Farm', '12 Mill Road', '', 'Lexington', 'KY', '40511', '555-0100', 'barn@willow.example', '2026-01-01', 'Kentucky Power', 210.5, '{money 0}')
INSERT INTO rptExpenses VALUES ('Ann O''Hara', 'Hilltop Stables', '9 Ridge Lane', 'Unit 2', 'Paris', 'KY', '40361', '555-0200', '', '2026-12-31', 'Farm Mortgage', 1999.99, '{money 84000}')
INSERT INTO rptExpenses VALUES ('Ann O''Hara', 'Willow Creek Farm', '12 Mill Road', '', 'Lexington', 'KY', '40511', '555-0100', 'barn@willow.example', '2026-03-09', 'Fence boards', 19.99, 'Lumber Yard')
