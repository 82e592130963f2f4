#pragma once

// What an opener asks of the window it opens, handed over in ModeStr:
// adding a horse, creating or editing a record, the care a reminder is
// scheduled for, or the money an export writes. Shows and Racing name both
// a reminder and an export; the window opened tells which.
enum class OpenMode {
    None,
    AddHorse,
    Create,
    Edit,
    // Care a reminder is scheduled for.
    Shoeing,
    Vaccination,
    Worming,
    Training,
    Shows,
    Racing,
    // Money an export writes.
    Stud,
    MainIncome,
    HorseSale,
    OtherIncome,
    Expenses,
    MiscExpenses,
};
