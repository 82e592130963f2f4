-- Payments at one location: before + paid = after on every row.
-- period: From 12/1/2026 to 12/31/2026
INSERT INTO rptBoardInc VALUES ('Ann O''Hara', 'Willow Creek Farm', '12 Mill Road', '', 'Lexington', 'KY', '40511', '555-0100', 'barn@willow.example', 'Ann O''Hara', '12/2/2026', '0', '-369.99', '350', '-19.99', 'December/2026')
INSERT INTO rptBoardInc VALUES ('Ann O''Hara', 'Willow Creek Farm', '12 Mill Road', '', 'Lexington', 'KY', '40511', '555-0100', 'barn@willow.example', 'Bob Lane', '12/5/2026', '-100', '-100', '100.01', '0.01', 'December/2026')
