-- Other income of two locations
-- period: From 1/1/2026 to 12/14/2026
INSERT INTO rptIncome VALUES ('Ann O''Hara', 'Willow Creek Farm', '12 Mill Road', '', 'Lexington', 'KY', '40511', '555-0100', 'barn@willow.example', '6/1/2026', 'Riding lesson', '45', 'Paid in cash')
INSERT INTO rptIncome VALUES ('Ann O''Hara', 'Hilltop Stables', '9 Ridge Lane', 'Unit 2', 'Paris', 'KY', '40361', '555-0200', '', '7/4/2026', 'Keeneland', '855.5', 'Star')
