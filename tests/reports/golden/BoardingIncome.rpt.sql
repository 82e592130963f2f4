-- Payments at one location: before + paid = after on every row.
-- period: From {date 2026-12-01} to {date 2026-12-31}
INSERT INTO rptBoardInc VALUES ('Ann O''Hara', 'Willow Creek Farm', '12 Mill Road', '', 'Lexington', 'KY', '40511', '555-0100', 'barn@willow.example', 'Ann O''Hara', '2026-12-02', '0', -369.99, '350', -19.99, 'December/2026')
INSERT INTO rptBoardInc VALUES ('Ann O''Hara', 'Willow Creek Farm', '12 Mill Road', '', 'Lexington', 'KY', '40511', '555-0100', 'barn@willow.example', 'Bob Lane', '2026-12-05', '-100', '-100', 100.01, 0.01, 'December/2026')
