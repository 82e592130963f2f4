-- Stud bookings of one location
-- period: From 1/1/2026 to 3/31/2026
INSERT INTO rptBreedIncome VALUES ('Ann O''Hara', 'Willow Creek Farm', '12 Mill Road', '', 'Lexington', 'KY', '40511', '555-0100', 'barn@willow.example', '2/1/2026', '500', '4/1/2026', '1500', 'Live foal guarantee', 'Eve Park', 'Thunder')
INSERT INTO rptBreedIncome VALUES ('Ann O''Hara', 'Willow Creek Farm', '12 Mill Road', '', 'Lexington', 'KY', '40511', '555-0100', 'barn@willow.example', '3/1/2026', '250.5', NULL, NULL, NULL, 'Fay Rowe', 'Thunder')
