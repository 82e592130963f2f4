-- Lines of the services of a whole year at one location: a user service on
-- two days comes under one heading, each line with its day.
-- period: Year 2026
INSERT INTO rptBilldetails VALUES (1005, 1, NULL, 'Horse Boarding', 350, 'Ann O''Hara', NULL, 'Willow Creek Farm', 'December/2026')
INSERT INTO rptBilldetails VALUES (1005, 1, NULL, 'Vaccination', 19.99, 'Ann O''Hara', NULL, 'Willow Creek Farm', 'December/2026')
INSERT INTO rptBilldetails VALUES (1006, 1, NULL, 'Horse Boarding', 275.5, 'Bob Lane', NULL, 'Willow Creek Farm', 'November/2026')
INSERT INTO rptBilldetails VALUES (1006, 1, NULL, 'Late Fee', 25, 'Bob Lane', NULL, 'Willow Creek Farm', 'November/2026')
INSERT INTO rptBilldetails VALUES (1005, 1, NULL, 'Riding Lesson (1 hr): {date 2026-12-15}', 45, 'Ann O''Hara', NULL, 'Willow Creek Farm', 'December/2026')
INSERT INTO rptBilldetails VALUES (1006, 1, NULL, 'Riding Lesson (1 hr): {date 2026-11-03}', 45, 'Bob Lane', NULL, 'Willow Creek Farm', 'November/2026')
