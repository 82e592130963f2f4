-- Equipment of three locations, the last with no value to add up.
-- period: All Dates
INSERT INTO rptTackInv VALUES ('Ann O''Hara', 'Willow Creek Farm', '12 Mill Road', '', 'Lexington', 'KY', '40511', '555-0100', 'barn@willow.example', 'Western saddle', '2', '{money 1200}')
INSERT INTO rptTackInv VALUES ('Ann O''Hara', 'Willow Creek Farm', '12 Mill Road', '', 'Lexington', 'KY', '40511', '555-0100', 'barn@willow.example', 'Halter', '10', '{money 19.99}')
INSERT INTO rptTackInv VALUES ('Ann O''Hara', 'Hilltop Stables', '9 Ridge Lane', 'Unit 2', 'Paris', 'KY', '40361', '555-0200', '', 'Hay cart', '1', '{money 450}')
INSERT INTO rptTackInv VALUES ('Ann O''Hara', 'Creek Barn', '1 Creek Rd', '', 'Paris', 'KY', '40361', '555-0300', '', 'Lead rope', '6', NULL)
