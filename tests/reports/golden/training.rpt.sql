-- One horse of each of two owners.
INSERT INTO rptTraining VALUES ('4', '1', 'Ground work', '2026-02-03', '1 hour', 'Kim', '40', '(Billable)', 'Star', 'Ann O''Hara');
INSERT INTO rptTraining VALUES ('4', '2', 'Jumping', '2026-02-10', '2 hours', 'Kim', 80.25, NULL, 'Star', 'Ann O''Hara');
INSERT INTO rptTraining VALUES ('9', '3', 'Trail ride', NULL, '30 min', 'Lee', NULL, 'Undated', 'Rex', 'Bob Lane');
