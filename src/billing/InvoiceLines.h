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
// What refuses a charge typed below zero, however the line is added.
inline const QString ChargeBelowZeroTitle = QStringLiteral("Charge");
inline const QString ChargeBelowZeroMessage =
    QStringLiteral("A charge can not be less than zero. To take an amount off the invoice, choose Credit.");

// The horse a boarding line bills and its shares as the line was made:
// prorated, the fee for the days is split among the shares as the whole
// fee is, so that owners who prorate by the same days are billed that fee
// between them, and 30 days give the owner's part of the whole fee again.
struct BoardedShare {
    Currency fee;                  // the horse's fee for the month
    QList<books::Share> shares;    // all of the horse's shares
    books::Share share;            // the owner's
    // The owner's part of the fee for so many days of thirty.
    Currency partFor(int days) const;
    bool operator==(const BoardedShare&) const = default;
};

struct InvoiceLine {
    QString description;
    Currency amount;
    std::optional<books::CareRecord> care = std::nullopt;
    std::optional<BoardedShare> boarding = std::nullopt;
    // The day a care or service line names, as it was given when the line
    // was made: the description writes it in this desk's short date, which
    // another desk may read as another day. Kept beside the line when it is
    // stored; invalid for a line that names none, or one stored without it.
    QDate day = {};
    // A stored line whose amount is no amount keeps its text as stored, and
    // the message naming it; its amount counts as none. It is listed
    // marked, to be corrected with "Edit Item" or deleted.
    QString storedAmount = {};
    QString unreadable = {};

    bool readable() const { return unreadable.isEmpty(); }
    // The locale's currency text; a stored amount that is none as stored.
    QString amountText() const;
    bool operator==(const InvoiceLine&) const = default;
};

// A boarding line for every share the owner holds in a horse kept at the
// location, by horse: the owner's part of the horse's fee, its shares
// splitting the fee (books/Shares.h). Throws db::DbError, and
// storedmoney::Unreadable for a fee or a percent that is none.
QList<InvoiceLine> boardingLines(const QString& owner, qint64 locationId);
// What it runs, the owner's values (books::heldBy) and then LocationID bound.
QString boardingSharesSql(const books::HeldBy& owner);

// A description read back: a service line's as its service and day, the
// day read as this desk writes days first (localeformat::parseStoredDate);
// any other as itself, without a day.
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
    // The first line whose stored amount is none, the one taken out
    // included; nothing when every amount reads, and the total is then true.
    const InvoiceLine* firstUnreadable() const;
    // The records the lines bill, the one of a line taken out included.
    QList<books::CareRecord> careRecords() const;

    // The line ">>>" makes of what was typed, rounded to cents: a charge is
    // the amount, a credit minus its size with the credit prefix, whatever
    // sign or brackets were typed. Nothing when the amount is no amount, or
    // when a charge is typed below zero: the owner would be charged what was
    // meant to be taken off.
    static std::optional<InvoiceLine> typedLine(const QString& description, const QString& amount, Kind kind);
    // The same line, or why there is none (NotNumeric, ChargeBelowZero): the
    // one rule for every way a typed line is added.
    static std::variant<InvoiceLine, AddResult> made(const QString& description, const QString& amount, Kind kind);
    // ">>>": adds the typed line. The same description and amount as a line
    // already there is refused, as are the previous balance and a charge
    // below zero. A line that
    // "Edit Item" took out and that comes back with its description, its
    // amount changed or not, still bills its record and keeps its day; one
    // added in its place under another description does not.
    AddResult addTyped(const QString& description, const QString& amount, Kind kind);

    // What "Edit Item" puts back into the boxes, so that ">>>" gives the
    // line again: the description without the credit prefix, the amount's
    // size (an amount that is none as stored), and a credit for a line of
    // the prefix or below zero.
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
    // for 30. A line that knows its horse's shares takes its part of the
    // fee for the days; any other the days' part of its amount.
    ProrateResult prorate(int index, const QString& answer);

    // Lines read back keep no horse: each boarding line, prorated or not,
    // takes the horse and shares of the owner's boarding line it reads as
    // now (`boarding`, as boardingLines() makes them), description and
    // amount alike. A line that reads as none (its fee or shares changed
    // since) prorates from its amount.
    void linkBoarding(const QList<InvoiceLine>& boarding);

private:
    bool holds(int index) const { return index >= 0 && index < lines_.size(); }
    bool isListed(const QString& description, const QString& amountText) const;
    void prorateBoarding(InvoiceLine& line, int days) const;
    void reprorate(InvoiceLine& line, int days) const;

    QList<InvoiceLine> lines_;
    std::optional<InvoiceLine> taken_;
};

// The line of a service the add-service dialog adds: its name and the day
// it was given, which the line keeps, charged the fee typed as a charge
// typed into the invoice is; why not when the fee is no amount or below
// zero.
std::variant<InvoiceLine, InvoiceLines::AddResult> serviceLine(const QString& service, const QString& fee,
                                                               const QDate& date);

} // namespace billing
