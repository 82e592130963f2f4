#include "billing/InvoiceLines.h"

#include "books/ServiceFee.h"
#include "books/Shares.h"
#include "common/FieldForm.h"
#include "platform/Database.h"
#include "platform/LocaleFormat.h"
#include "platform/StoredMoney.h"

#include <algorithm>

namespace billing {

namespace {

// Between a service line's service and the day it was given.
const QString ServiceDaySeparator = QStringLiteral(": ");

constexpr int MonthDays = 30;

Currency sizeOf(Currency amount)
{
    return amount < Currency() ? -amount : amount;
}
const QString DaysSuffix = QStringLiteral(" Day(s)");
// What "Horse Boarding: " and "Pro Rated Boarding: " take of a line.
constexpr int BoardingHead = 16;
constexpr int ProratedHead = 20;

QString percentText(double percent)
{
    return QString::number(percent);
}

// The day count a prorated line ends with: "/10 Day(s)".
std::optional<int> proratedDays(const QString& description)
{
    if (!description.endsWith(DaysSuffix))
        return std::nullopt;
    const qsizetype slash = description.lastIndexOf(QLatin1Char('/'));
    if (slash < 0)
        return std::nullopt;
    const std::optional<int> days =
        wholeDays(description.mid(slash + 1, description.size() - DaysSuffix.size() - slash - 1));
    if (!days || *days == 0)
        return std::nullopt;
    return days;
}

// The boarding line a prorated one was made of: "Pro Rated Boarding:  Star
// ($300 * 50%)/10 Day(s)" of "Horse Boarding:  Star ($300 * 50%)".
QString wholeMonthDescription(const QString& prorated)
{
    const qsizetype slash = prorated.lastIndexOf(QLatin1Char('/'));
    return QStringLiteral("Horse Boarding: ") + prorated.mid(ProratedHead, slash - ProratedHead);
}

} // namespace

QString InvoiceLine::amountText() const
{
    return readable() ? localeformat::currencyText(amount) : storedAmount;
}

QString boardingSharesSql(const books::HeldBy& owner)
{
    return QStringLiteral("SELECT tblHorseInfo.HorseName, tblHorseInfo.BoardingFee, tblHorseInfo.HorseID, s.ShareID, "
                          "s.OwnerID, s.Percent "
                          "FROM (tblHorseInfo INNER JOIN (%1) AS s ON tblHorseInfo.HorseID = s.HorseID) "
                          "INNER JOIN tblLocation ON tblHorseInfo.LocationID = tblLocation.LocationName "
                          "WHERE %2 AND tblLocation.LocationID = ? ORDER BY tblHorseInfo.HorseID")
        .arg(books::ownerHorseShares(), owner.condition);
}

Currency BoardedShare::partFor(int days) const
{
    return books::partOf(fee.timesRatio(days, MonthDays), shares, share);
}

QList<InvoiceLine> boardingLines(const QString& owner, qint64 locationId)
{
    const books::HeldBy held = books::heldBy(QStringLiteral("s"), owner);
    QSqlQuery shares = db::run(boardingSharesSql(held), held.values + QVariantList{locationId});
    books::HorseShares horses;
    QList<InvoiceLine> lines;
    while (shares.next()) {
        const QString horse = shares.value(0).toString();
        const auto record = [&horse] { return QStringLiteral("the boarding fee of the horse \"%1\"").arg(horse); };
        // A horse without a fee boards for nothing.
        const Currency fee = storedmoney::read(shares.value(1), record).value_or(Currency());
        const books::Share share = books::shareInRow(shares, 3);
        const BoardedShare boarded{fee, horses.of(shares.value(2).toLongLong()), share};
        lines << InvoiceLine{QStringLiteral("Horse Boarding:  %1 ($%2 * %3%)")
                                 .arg(horse, fee.toDecimalText(), percentText(shares.value(5).toDouble())),
                             boarded.partFor(MonthDays), std::nullopt, boarded};
    }
    return lines;
}

std::variant<InvoiceLine, InvoiceLines::AddResult> serviceLine(const QString& service, const QString& fee,
                                                               const QDate& date)
{
    std::variant<InvoiceLine, InvoiceLines::AddResult> line = InvoiceLines::made(
        service + ServiceDaySeparator + localeformat::shortDate(date), fee, InvoiceLines::Kind::Charge);
    if (auto* made = std::get_if<InvoiceLine>(&line))
        made->day = date;
    return line;
}

ServiceAndDay serviceAndDay(const QString& description)
{
    const qsizetype separator = description.lastIndexOf(ServiceDaySeparator);
    if (separator < 0)
        return {description, {}};
    const QDate day = localeformat::parseStoredDate(description.mid(separator + ServiceDaySeparator.size()));
    if (!day.isValid())
        return {description, {}};
    return {description.left(separator), day};
}

std::optional<int> wholeDays(const QString& answer)
{
    // Typed in the desk's digits or in Latin ones; more than six make no
    // day count.
    const std::optional<QString> digits = localeformat::typedDigits(answer);
    if (!digits || digits->size() > 6)
        return std::nullopt;
    return digits->toInt();
}

Currency InvoiceLines::total() const
{
    Currency sum;
    for (const InvoiceLine& line : lines_)
        sum += line.amount;
    return sum;
}

const InvoiceLine* InvoiceLines::firstUnreadable() const
{
    for (const InvoiceLine& line : lines_)
        if (!line.readable())
            return &line;
    return taken_ && !taken_->readable() ? &*taken_ : nullptr;
}

QList<books::CareRecord> InvoiceLines::careRecords() const
{
    QList<books::CareRecord> records;
    for (const InvoiceLine& line : lines_)
        if (line.care)
            records << *line.care;
    if (taken_ && taken_->care)
        records << *taken_->care;
    return records;
}

bool InvoiceLines::isListed(const QString& description, const QString& amountText) const
{
    return std::any_of(lines_.cbegin(), lines_.cend(), [&](const InvoiceLine& line) {
        return line.description == description && line.amountText() == amountText;
    });
}

std::variant<InvoiceLine, InvoiceLines::AddResult> InvoiceLines::made(const QString& description,
                                                                      const QString& amount, Kind kind)
{
    const std::optional<Currency> typed = fieldform::typedMoney(amount);
    if (!typed)
        return AddResult::NotNumeric;
    const Currency value = *typed;
    if (kind == Kind::Charge)
        return value < Currency() ? std::variant<InvoiceLine, AddResult>(AddResult::ChargeBelowZero)
                                  : InvoiceLine{description, value};
    return InvoiceLine{CreditPrefix + description, -sizeOf(value)};
}

std::optional<InvoiceLine> InvoiceLines::typedLine(const QString& description, const QString& amount, Kind kind)
{
    const std::variant<InvoiceLine, AddResult> line = made(description, amount, kind);
    if (const auto* typed = std::get_if<InvoiceLine>(&line))
        return *typed;
    return std::nullopt;
}

InvoiceLines::AddResult InvoiceLines::addTyped(const QString& description, const QString& amount, Kind kind)
{
    if (description == PreviousBalance)
        return AddResult::PreviousBalance;
    std::variant<InvoiceLine, AddResult> typed = made(description, amount, kind);
    auto* line = std::get_if<InvoiceLine>(&typed);
    if (!line)
        return std::get<AddResult>(typed);
    // The amount of the line taken out, left as the box showed it, is kept
    // as it was stored, its decimals beyond the cent too.
    if (taken_ && taken_->readable()) {
        const Typed shown = typedFormOf(*taken_);
        if (amount == shown.amount && kind == shown.kind)
            line->amount = taken_->amount;
    }
    // As typed: a credit's listed line carries the prefix, so a credit
    // entered twice is taken twice.
    if (!description.isEmpty() && isListed(description, localeformat::currencyText(sizeOf(line->amount))))
        return AddResult::AlreadyEntered;
    // The line taken out, edited, still bills its record; a line of
    // another description takes its place, and bills nothing. Its horse's
    // shares still prorate it while its amount is the one they made.
    if (taken_ && line->description == taken_->description) {
        line->care = taken_->care;
        line->day = taken_->day;
        if (line->amount == taken_->amount)
            line->boarding = taken_->boarding;
    }
    lines_ << *line;
    taken_.reset();
    return AddResult::Added;
}

InvoiceLines::Typed InvoiceLines::typedFormOf(const InvoiceLine& line)
{
    const bool prefixed = line.description.startsWith(CreditPrefix);
    if (!line.readable())
        return {prefixed ? line.description.mid(CreditPrefix.size()) : line.description, line.storedAmount,
                prefixed ? Kind::Credit : Kind::Charge};
    if (!prefixed && line.amount >= Currency())
        return {line.description, line.amountText(), Kind::Charge};
    return {prefixed ? line.description.mid(CreditPrefix.size()) : line.description,
            localeformat::currencyText(sizeOf(line.amount)), Kind::Credit};
}

std::optional<InvoiceLine> InvoiceLines::takeForEdit(int index)
{
    if (!holds(index))
        return std::nullopt;
    // The boxes hold one line: one taken before goes back, at the end, so
    // the index asked for still names the same line.
    restoreTaken();
    taken_ = lines_.takeAt(index);
    return taken_;
}

void InvoiceLines::restoreTaken()
{
    if (taken_)
        lines_ << *taken_;
    taken_.reset();
}

void InvoiceLines::remove(int index)
{
    if (holds(index))
        lines_.removeAt(index);
    if (lines_.isEmpty())
        lines_ << InvoiceLine{NoCharges, Currency()};
}

InvoiceLines::LateFeeResult InvoiceLines::applyLateFee()
{
    if (std::any_of(lines_.cbegin(), lines_.cend(), [](const InvoiceLine& line) { return line.description == LateFee; }))
        return LateFeeResult::AlreadyHave;
    const std::optional<Currency> fee = books::serviceFee(LateFee);
    if (!fee)
        return LateFeeResult::NoDefault;
    lines_ << InvoiceLine{LateFee, fee->roundedToCents()};
    return LateFeeResult::Added;
}

InvoiceLines::ProrateTarget InvoiceLines::prorateTarget(int index) const
{
    if (!holds(index))
        return ProrateTarget::Other;
    const QString& description = lines_[index].description;
    if (description.startsWith(BoardingPrefix))
        return ProrateTarget::Boarding;
    if (description.startsWith(ProratedPrefix) && proratedDays(description))
        return ProrateTarget::Prorated;
    return ProrateTarget::Other;
}

InvoiceLines::ProrateResult InvoiceLines::prorate(int index, const QString& answer)
{
    const ProrateTarget target = prorateTarget(index);
    if (target == ProrateTarget::Other)
        return ProrateResult::Unchanged;
    const std::optional<int> days = wholeDays(answer);
    if (!days)
        return ProrateResult::NotWholeNumber;
    // 30 days is the whole month: it restores a prorated line and leaves a
    // whole one as it is.
    const int limit = target == ProrateTarget::Boarding ? MonthDays : MonthDays + 1;
    if (*days == 0 || *days >= limit)
        return ProrateResult::Unchanged;
    if (target == ProrateTarget::Boarding)
        prorateBoarding(lines_[index], *days);
    else
        reprorate(lines_[index], *days);
    return ProrateResult::Applied;
}

void InvoiceLines::prorateBoarding(InvoiceLine& line, int days) const
{
    line.description = QStringLiteral("Pro Rated Boarding: ") + line.description.mid(BoardingHead) + QLatin1Char('/')
                       + QString::number(days) + DaysSuffix;
    line.amount =
        line.boarding ? line.boarding->partFor(days) : line.amount.timesRatio(days, MonthDays).roundedToCents();
}

// Without its horse's shares, the whole month's fee comes back from the
// amount as listed, so it may be a cent off the fee before prorating.
void InvoiceLines::reprorate(InvoiceLine& line, int days) const
{
    // Only a line whose day count reads is taken for a prorated one.
    const std::optional<int> oldDays = proratedDays(line.description);
    if (!oldDays)
        return;
    const Currency fullMonth = line.amount.timesRatio(MonthDays, *oldDays);
    const Currency amount =
        line.boarding ? line.boarding->partFor(days) : fullMonth.timesRatio(days, MonthDays).roundedToCents();
    if (days == MonthDays)
        line.description = wholeMonthDescription(line.description);
    else
        line.description = line.description.left(line.description.lastIndexOf(QLatin1Char('/')) + 1)
                           + QString::number(days) + DaysSuffix;
    line.amount = amount;
}

void InvoiceLines::linkBoarding(const QList<InvoiceLine>& boarding)
{
    // Each of the owner's boarding lines is read as one line at most.
    QList<InvoiceLine> left = boarding;
    for (int i = 0; i < lines_.size(); ++i) {
        const ProrateTarget target = prorateTarget(i);
        InvoiceLine& line = lines_[i];
        if (line.boarding || target == ProrateTarget::Other)
            continue;
        const bool whole = target == ProrateTarget::Boarding;
        const std::optional<int> days = whole ? std::optional<int>(MonthDays) : proratedDays(line.description);
        if (!days)
            continue;
        const QString description = whole ? line.description : wholeMonthDescription(line.description);
        const auto made = std::find_if(left.begin(), left.end(), [&](const InvoiceLine& own) {
            return own.boarding && own.description == description && own.boarding->partFor(*days) == line.amount;
        });
        if (made == left.end())
            continue;
        line.boarding = made->boarding;
        left.erase(made);
    }
}

} // namespace billing
