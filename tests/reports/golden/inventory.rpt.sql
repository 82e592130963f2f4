-- Hay counts of two locations
-- period: All Dates
INSERT INTO rptInven VALUES ('Ann O''Hara', 'Willow Creek Farm', '12 Mill Road', '', 'Lexington', 'KY', '40511', '555-0100', 'barn@willow.example', 'Timothy', 12.5, 'A', 'Barn loft', '2026-12-01')
INSERT INTO rptInven VALUES ('Ann O''Hara', 'Willow Creek Farm', '12 Mill Road', '', 'Lexington', 'KY', '40511', '555-0100', 'barn@willow.example', 'Alfalfa', '4', 'B', NULL, '2026-12-03')
INSERT INTO rptInven VALUES ('Ann O''Hara', 'Hilltop Stables', '9 Ridge Lane', 'Unit 2', 'Paris', 'KY', '40361', '555-0200', '', 'Orchard grass', 7.25, 'A', 'Shed 2', '2026-11-30')
