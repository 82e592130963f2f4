#pragma once

#include "main_window/FinanceCalculator.h"

#include <QString>

// The amortisation workbook: the loan's inputs in C14 (amount), C15 (yearly
// rate as a fraction) and C16 (term in years), and a repayment plan that
// computes from them.
namespace amortization {

inline const QString BaseName = QStringLiteral("Amortiz");

// A path in the folder that no file takes yet: Amortiz.xlsx, else
// "Amortiz (2).xlsx" and so on, so no earlier workbook is written over.
QString newWorkbookPath(const QString& folder);

// Writes the workbook; false with the reason in *error.
bool write(const QString& path, const financecalc::Loan& loan, QString* error = nullptr);

} // namespace amortization
