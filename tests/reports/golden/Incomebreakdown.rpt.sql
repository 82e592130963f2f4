-- Lines of the services of a whole year at one location, as the breakdown
-- stages them: each dated by the day its care record or service names, else
-- by its invoice's date created; a user service on two days comes under one
-- heading. The report orders a service's lines by day, then as staged (by
-- invoice): Bob's training comes first, Cleo's after Ann's of the same day.
-- period: Year 2026
INSERT INTO rptBilldetails VALUES (1005, 1, NULL, 'Horse Boarding', 350, 'Ann O''Hara', NULL, 'Willow Creek Farm', 'December/2026', '2026-12-01')
INSERT INTO rptBilldetails VALUES (1005, 1, NULL, 'Vaccination', 19.99, 'Ann O''Hara', NULL, 'Willow Creek Farm', 'December/2026', '2026-12-16')
INSERT INTO rptBilldetails VALUES (1005, 1, NULL, 'Training', 30, 'Ann O''Hara', NULL, 'Willow Creek Farm', 'December/2026', '2026-12-16')
INSERT INTO rptBilldetails VALUES (1005, 1, NULL, 'Riding Lesson (1 hr): {date 2026-12-15}', 45, 'Ann O''Hara', NULL, 'Willow Creek Farm', 'December/2026', '2026-12-15')
INSERT INTO rptBilldetails VALUES (1006, 1, NULL, 'Horse Boarding', 275.5, 'Bob Lane', NULL, 'Willow Creek Farm', 'November/2026', '2026-11-01')
INSERT INTO rptBilldetails VALUES (1006, 1, NULL, 'Late Fee', 25, 'Bob Lane', NULL, 'Willow Creek Farm', 'November/2026', '2026-11-01')
INSERT INTO rptBilldetails VALUES (1006, 1, NULL, 'Hoof Care', 12.5, 'Bob Lane', NULL, 'Willow Creek Farm', 'November/2026', '2026-11-03')
INSERT INTO rptBilldetails VALUES (1006, 1, NULL, 'Training', 40.25, 'Bob Lane', NULL, 'Willow Creek Farm', 'November/2026', '2026-11-20')
INSERT INTO rptBilldetails VALUES (1006, 1, NULL, 'Riding Lesson (1 hr): {date 2026-11-03}', 45, 'Bob Lane', NULL, 'Willow Creek Farm', 'November/2026', '2026-11-03')
INSERT INTO rptBilldetails VALUES (1007, 1, NULL, 'Training', 30, 'Cleo Marsh', NULL, 'Willow Creek Farm', 'December/2026', '2026-12-16')
