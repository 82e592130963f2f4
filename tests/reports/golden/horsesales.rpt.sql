-- Horse sales at one location
-- period: All Dates
INSERT INTO rptBreedSales VALUES ('Ann O''Hara', 'Willow Creek Farm', '12 Mill Road', '', 'Lexington', 'KY', '40511', '555-0100', 'barn@willow.example', '5/15/2026', 'Carl Hay', '4 Oak St, Versailles KY', 'Moonlight', '3500')
INSERT INTO rptBreedSales VALUES ('Ann O''Hara', 'Willow Creek Farm', '12 Mill Road', '', 'Lexington', 'KY', '40511', '555-0100', 'barn@willow.example', '8/1/2026', 'Dee Moss', '77 Elm Rd, Midway KY', 'Dusty', '1999.99')
