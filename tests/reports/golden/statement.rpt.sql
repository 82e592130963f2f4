-- An invoice of three lines with a credit, its owner's previous invoice and last payment
INSERT INTO rptBillHeader VALUES ('Willow Creek Farm', '12 Mill Road', 'Lexington', 'KY', '40511', '1004', '{money 350}', '{date 2026-11-20}', 350, '{date 2026-12-01}', '{date 2026-12-31}', '{money -389.97}')
INSERT INTO rptBilldetails VALUES (1005, 1, 1, 'Horse Boarding: Star 100%', 350, 'Ann O''Hara', '{money 0}', NULL, NULL, NULL)
INSERT INTO rptBilldetails VALUES (1005, 1, 2, 'Vaccination: Rabies', 19.99, 'Ann O''Hara', '{money 0}', NULL, NULL, NULL)
INSERT INTO rptBilldetails VALUES (1005, 1, 3, '(Credit) Hay returned', -5, 'Ann O''Hara', '{money 0}', NULL, NULL, NULL)
