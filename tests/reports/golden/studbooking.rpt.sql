-- Zeus of Ann O'Hara with two bookings (one not yet bred), Thor of Bob Lane with one.
INSERT INTO rptStudBooking VALUES ('2/1/2026', '5/1/2026', 'Bella', 'Mary Field', 'Storm Cat', 'Lady Grey', 'Morgan', '7', 'No', '2024', 'Live foal guarantee', 'Live cover', '2/1/2026', '250', '5/1/2026', '1999.99', 'Second cover free', 'Ann O''Hara', 'Zeus');
INSERT INTO rptStudBooking VALUES ('3/15/2026', NULL, 'Cora', 'Tom Reyes', NULL, NULL, 'Quarter Horse', '4', 'Yes', NULL, 'Pay at booking', 'Shipped semen', '3/15/2026', '250', NULL, '1999.99', NULL, 'Ann O''Hara', 'Zeus');
INSERT INTO rptStudBooking VALUES ('4/2/2026', '6/10/2026', 'Daisy', 'Mary Field', NULL, NULL, 'Morgan', '12', 'No', '2025', 'Live foal guarantee', 'Live cover', '4/2/2026', '100', '6/10/2026', '800', NULL, 'Bob Lane', 'Thor');
