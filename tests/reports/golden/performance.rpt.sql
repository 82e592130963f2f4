-- Two shows of one horse, one of another owner's horse.
INSERT INTO rptPerformance VALUES ('1', '4', '2026-05-02', 'Spring Classic', 'Lexington', 'Hunter Under Saddle', '12', '1st', 'J. Smith', 'Kim', 'Lee', '250', '45', 'Champion', 'Star', 'Ann O''Hara');
INSERT INTO rptPerformance VALUES ('2', '4', '2026-06-20', 'Summer Fair', 'Ocala', 'Trail', '8', '3rd', 'P. Jones', 'Kim', 'Lee', '0', 30.5, NULL, 'Star', 'Ann O''Hara');
INSERT INTO rptPerformance VALUES ('3', '9', '2026-07-04', 'County Show', 'Salem', 'Halter', '5', 'Ribbon', 'A. Gray', 'Bob', NULL, NULL, '20', NULL, 'Rex', 'Bob Lane');
