-- Lines of two services in two periods of one location
INSERT INTO rptBilldetails VALUES (1005, 1, NULL, 'Horse Boarding', 350, 'Ann O''Hara', NULL, 'Willow Creek Farm', 'December/2026')
INSERT INTO rptBilldetails VALUES (1005, 1, NULL, 'Vaccination', 19.99, 'Ann O''Hara', NULL, 'Willow Creek Farm', 'December/2026')
INSERT INTO rptBilldetails VALUES (1006, 1, NULL, 'Horse Boarding', 275.5, 'Bob Lane', NULL, 'Willow Creek Farm', 'November/2026')
INSERT INTO rptBilldetails VALUES (1006, 1, NULL, 'Late Fee', 25, 'Bob Lane', NULL, 'Willow Creek Farm', 'November/2026')
