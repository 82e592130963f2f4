#pragma once

#include "books/BilledMarks.h"
#include "books/Shares.h"
#include "platform/Currency.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QtGlobal>
#include <optional>
#include <variant>

// The lines of one invoice while its editor is open: a description and an
// amount each, in the order they were added. Amounts are money as listed,
// rounded to cents, so the total is the sum of what the owner reads. A
// line of billable care names the record it bills.
namespace billing {

inline const QString BoardingPrefix = QStringLiteral("Horse Boarding");
inline const QString ProratedPrefix = QStringLiteral("Pro Rated Boarding");
inline const QString LateFee = QStringLiteral("Late Fee");
inline const QString CreditPrefix = QStringLiteral("(Credit) ");
inline const QString NoCharges = QStringLiteral("No Charges");
inline const QString PreviousBalance = QStringLiteral("Previous Balance");

struct InvoiceLine {
    QString description;
    Currency amount;
    std::optional<books::CareRecord> care = std::nullopt;
    QString amountText() const;
    bool operator==(const InvoiceLine&) const = default;
};

// A boarding line for every share the owner holds in a horse kept at the
// location, by horse: the owner's part of the horse's fee, its shares
// splitting the fee (books/Shares.h). Throws db::DbError.
QList<InvoiceLine> boardingLines(const QString& owner, qint64 locationId);
// What it runs, the owner's values (books::heldBy) and then LocationID bound.
QString boardingSharesSql(const books::HeldBy& owner);

// The line of a service the add-service dialog adds: its name and the day
// it was given, at the fee typed; nothing when the fee is not an amount.
std::optional<InvoiceLine> serviceLine(const QString& service, const QString& fee, const QDate& date);

// A description read back: a service line's as its service and day, the
// day written on any desk (localeformat::parseStoredDate); any other as
// itself, without a day.
struct ServiceAndDay {
    QString service;
    QDate day;
};
ServiceAndDay serviceAndDay(const QString& description);

// Whole days as typed in answer to the prorating question: nothing for
// anything else (a fraction, a sign, a word, nothing at all).
std::optional<int> wholeDays(const QString& answer);

class InvoiceLines {
public:
    enum class Kind { Charge, Credit };
    enum class AddResult { Added, PreviousBalance, AlreadyEntered, NotNumeric, ChargeBelowZero };
    enum class LateFeeResult { Added, AlreadyHave, NoDefault };
    enum class ProrateTarget { Boarding, Prorated, Other };
    enum class ProrateResult { Applied, Unchanged, NotWholeNumber };

    InvoiceLines() = default;
    explicit InvoiceLines(QList<InvoiceLine> lines) : lines_(std::move(lines)) {}

    const QList<InvoiceLine>& lines() const { return lines_; }
    void append(const InvoiceLine& line) { lines_ << line; }
    void append(const QList<InvoiceLine>& lines) { lines_ << lines; }
    Currency total() const;
    // The records the lines bill, the one of a line taken out included.
    QList<books::CareRecord> careRecords() const;

    // The line ">>>" makes of what was typed, rounded to cents: a charge is
    // the amount, a credit minus its size with the credit prefix, whatever
    // sign or brackets were typed. Nothing when the amount is no amount, or
    // when a charge is typed below zero: the owner would be charged what was
    // meant to be taken off.
    static std::optional<InvoiceLine> typedLine(const QString& description, const QString& amount, Kind kind);
    // ">>>": adds the typed line. The same description and amount as a line
    // already there is refused, as are the previous balance and a charge
    // below zero. A line that
    // "Edit Item" took out and that comes back with its description, its
    // amount changed or not, still bills its record; one added in its place
    // under another description does not.
    AddResult addTyped(const QString& description, const QString& amount, Kind kind);

    // What "Edit Item" puts back into the boxes, so that ">>>" gives the
    // line again: the description without the credit prefix, the amount's
    // size, and a credit for a line of the prefix or below zero.
    struct Typed {
        QString description;
        QString amount;
        Kind kind = Kind::Charge;
    };
    static Typed typedFormOf(const InvoiceLine& line);

    // "Edit Item": takes the line out for its texts to be changed and added
    // again; nothing when no line is at that index. A line taken out before
    // and not added again goes back to the end first.
    std::optional<InvoiceLine> takeForEdit(int index);
    const std::optional<InvoiceLine>& taken() const { return taken_; }
    // Puts a line still taken out back, so that closing loses nothing.
    void restoreTaken();

    // "Delete Item": removes the line at that index, if any; an invoice left
    // without lines gets the "No Charges" line.
    void remove(int index);

    // "Apply Late Fee": the catalogue's late fee, once per invoice. Throws
    // db::DbError.
    LateFeeResult applyLateFee();

    // What prorating makes of the line at that index: a boarding line, one
    // prorated before (with a day count it can read), or neither.
    ProrateTarget prorateTarget(int index) const;
    // Prorates the line for the days answered, on a 30-day month; a
    // prorated line is changed to the new days, or back to the whole month
    // for 30.
    ProrateResult prorate(int index, const QString& answer);

private:
    bool holds(int index) const { return index >= 0 && index < lines_.size(); }
    bool isListed(const QString& description, const QString& amountText) const;
    static std::variant<InvoiceLine, AddResult> made(const QString& description, const QString& amount, Kind kind);
    void prorateBoarding(InvoiceLine& line, int days) const;
    void reprorate(InvoiceLine& line, int days) const;

    QList<InvoiceLine> lines_;
    std::optional<InvoiceLine> taken_;
};

} // namespace billing
