-- Star, held by Ann O'Hara and Bob Lane: each feed line once per share owner.
INSERT INTO rptFeedingSchedule VALUES ('7', '3', '2026-06-01', '6:30 AM', 'A', 'Timothy hay', '2 flakes', '0', 'Ann O''Hara', 'Star');
INSERT INTO rptFeedingSchedule VALUES ('7', '3', '2026-06-01', '6:30 AM', 'A', 'Timothy hay', '2 flakes', '0', 'Bob Lane', 'Star');
INSERT INTO rptFeedingSchedule VALUES ('7', '3', '2026-06-01', '6:30 AM', 'A', 'Sweet feed', '1 qt', '1', 'Ann O''Hara', 'Star');
INSERT INTO rptFeedingSchedule VALUES ('7', '3', '2026-06-01', '6:30 AM', 'A', 'Sweet feed', '1 qt', '1', 'Bob Lane', 'Star');
INSERT INTO rptFeedingSchedule VALUES ('7', '3', '2026-06-01', '12:00 PM', 'B', 'Alfalfa', '1 flake', '0', 'Ann O''Hara', 'Star');
INSERT INTO rptFeedingSchedule VALUES ('7', '3', '2026-06-01', '12:00 PM', 'B', 'Alfalfa', '1 flake', '0', 'Bob Lane', 'Star');
INSERT INTO rptFeedingSchedule VALUES ('7', '3', '2026-06-01', '5:30 PM', 'C', 'Beet pulp', '1 scoop, soaked', '0', 'Ann O''Hara', 'Star');
INSERT INTO rptFeedingSchedule VALUES ('7', '3', '2026-06-01', '5:30 PM', 'C', 'Beet pulp', '1 scoop, soaked', '0', 'Bob Lane', 'Star');
