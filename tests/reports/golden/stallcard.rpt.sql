-- Two cards: Star of Ann O'Hara with three feed lines, Rex of Bob Lane with two.
INSERT INTO rptStall VALUES ('Ann O''Hara', '555-0101', '555-0199', 'Dr. Hale', '555-0300', 'Star', 'June Ward', '555-0400', 'A', '6:30 AM', 'Timothy hay', '2 flakes', 1, 1, 1, 1, 1, 1);
INSERT INTO rptStall VALUES ('Ann O''Hara', '555-0101', '555-0199', 'Dr. Hale', '555-0300', 'Star', 'June Ward', '555-0400', 'A', '6:30 AM', 'Sweet feed', '1 qt', 2, 2, 2, 2, 2, 2);
INSERT INTO rptStall VALUES ('Ann O''Hara', '555-0101', '555-0199', 'Dr. Hale', '555-0300', 'Star', 'June Ward', '555-0400', 'C', '5:30 PM', 'Beet pulp', '1 scoop, soaked', 3, 3, 3, 3, 3, 3);
INSERT INTO rptStall VALUES ('Bob Lane', '555-0202', NULL, 'Dr. Cole', '555-0301', 'Rex', NULL, NULL, 'A', '7:00 AM', 'Grass hay', '3 flakes', 4, 4, 4, 4, 4, 4);
INSERT INTO rptStall VALUES ('Bob Lane', '555-0202', NULL, 'Dr. Cole', '555-0301', 'Rex', NULL, NULL, 'B', '1:00 PM', 'Oats', '2 qt', 5, 5, 5, 5, 5, 5);
