-- Other income of two locations
-- period: From {date 2026-01-01} to {date 2026-12-14}
INSERT INTO rptIncome VALUES ('Ann O''Hara', 'Willow Creek Farm', '12 Mill Road', '', 'Lexington', 'KY', '40511', '555-0100', 'barn@willow.example', '2026-06-01', 'Riding lesson', '45', 'Paid in cash')
INSERT INTO rptIncome VALUES ('Ann O''Hara', 'Hilltop Stables', '9 Ridge Lane', 'Unit 2', 'Paris', 'KY', '40361', '555-0200', '', '2026-07-04', 'Keeneland', 855.5, 'Star')
