-- Stud bookings of one location
-- period: From {date 2026-01-01} to {date 2026-03-31}
INSERT INTO rptBreedIncome VALUES ('Ann O''Hara', 'Willow Creek Farm', '12 Mill Road', '', 'Lexington', 'KY', '40511', '555-0100', 'barn@willow.example', '2026-02-01', '500', '2026-04-01', '1500', 'Live foal guarantee', 'Eve Park', 'Thunder')
INSERT INTO rptBreedIncome VALUES ('Ann O''Hara', 'Willow Creek Farm', '12 Mill Road', '', 'Lexington', 'KY', '40511', '555-0100', 'barn@willow.example', '2026-03-01', 250.5, NULL, NULL, NULL, 'Fay Rowe', 'Thunder')
