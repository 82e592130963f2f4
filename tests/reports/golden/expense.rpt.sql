-- Monthly then misc expenses of two locations
-- period: From 1/1/2026 to 12/31/2026
INSERT INTO rptExpenses VALUES ('Ann O''Hara', 'Willow Creek Farm', '12 Mill Road', '', 'Lexington', 'KY', '40511', '555-0100', 'barn@willow.example', '1/1/2026', 'Kentucky Power', '210.5', '$0.00')
INSERT INTO rptExpenses VALUES ('Ann O''Hara', 'Hilltop Stables', '9 Ridge Lane', 'Unit 2', 'Paris', 'KY', '40361', '555-0200', '', '12/31/2026', 'Farm Mortgage', '1999.99', '$84,000.00')
INSERT INTO rptExpenses VALUES ('Ann O''Hara', 'Willow Creek Farm', '12 Mill Road', '', 'Lexington', 'KY', '40511', '555-0100', 'barn@willow.example', '3/9/2026', 'Fence boards', '19.99', 'Lumber Yard')
