-- Star with two foals and one unnamed, Bella with one.
INSERT INTO rptFoal VALUES (NULL, NULL, 'Thor', NULL, NULL, NULL, 'Due in spring', 'Ann O''Hara', 'Star');
INSERT INTO rptFoal VALUES ('Little Star', 'AQ-77', 'Zeus', '2025-04-03', 'Bay', 'Filly', NULL, 'Ann O''Hara', 'Star');
INSERT INTO rptFoal VALUES ('Comet', 'AQ-91', 'Zeus', '2026-05-01', 'Chestnut', 'Colt', 'Big white blaze', 'Ann O''Hara', 'Star');
INSERT INTO rptFoal VALUES ('Bramble', 'MO-12', 'Thor', '2026-03-30', 'Black', 'Colt', NULL, 'Bob Lane', 'Bella');
