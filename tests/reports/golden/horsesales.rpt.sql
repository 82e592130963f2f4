-- Horse sales at one location
-- period: All Dates
INSERT INTO rptBreedSales VALUES ('Ann O''Hara', 'Willow Creek Farm', '12 Mill Road', '', 'Lexington', 'KY', '40511', '555-0100', 'barn@willow.example', '2026-05-15', 'Carl Hay', '4 Oak St, Versailles KY', 'Moonlight', '3500')
INSERT INTO rptBreedSales VALUES ('Ann O''Hara', 'Willow Creek Farm', '12 Mill Road', '', 'Lexington', 'KY', '40511', '555-0100', 'barn@willow.example', '2026-08-01', 'Dee Moss', '77 Elm Rd, Midway KY', 'Dusty', 1999.99)
