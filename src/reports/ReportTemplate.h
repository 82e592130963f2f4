#pragma once

#include "reports/ReportShape.h"

#include <QDate>
#include <QSet>
#include <QString>
#include <optional>
#include <vector>

// Report templates: Mustache over HTML. A farm can adapt a template: a file
// of the same name in the farm folder takes the built-in one's place.
//
// What a template sees:
//   {{title}} {{printed}}            the report's title and printing date
//   {{#rptTable}}..{{/rptTable}}     every staging table of the report, its rows in
//                                    stored order, values named after the columns,
//                                    formatted by their kinds ({{Cost}} is "$25.50");
//                                    a value without text is false, so that
//                                    {{#City}}{{City}}, {{/City}} prints only a city
//                                    and {{#afterFirst}} set on all rows but the first
//   {{#groups}}                      the first table's outermost groups, each with
//     {{caption}} {{value}}          its caption and value ("Owner", "Ann O'Hara"),
//     {{#first}}..{{/first}}         its first row, {{#afterFirst}} set on all groups but the first of a level,
//     {{#groups}}..{{/groups}}       the groups of the next level, or
//     {{#rows}}{{Cost}}{{/rows}}     at the innermost level its rows,
//     {{#total}}{{Cost}}{{/total}}   its totals of the summed columns, {{count}} its rows
//   {{/groups}}
//   {{#total}}..{{/total}} {{count}} the grand totals and the number of rows
//   {{#rows}}..{{/rows}}             the first table's rows, when it has no groups
// A table report's template prints only above the table: it sees neither the
// first table's rows nor its groups, only {{#first}}..{{/first}}, its first row.
// Everything printed is HTML-escaped.
namespace reports {

struct Template {
    QString name;
    QString text;
};

// The template by file name ("pedigree.rpt"): the farm folder's file, else
// the built-in one. Nothing when neither exists.
std::optional<Template> loadTemplate(const QString& fileName, const QString& farmFolder);

// Throws ReportError when the template cannot be read as Mustache.
void checkTemplate(const Template& report);

// Every name the template's tags use ("first.OwnerID" gives "first" and
// "OwnerID"); nothing when it cannot tell (a template that sets delimiters
// of its own).
std::optional<QSet<QString>> namesUsed(const Template& report);

struct TemplateContext {
    QString title;
    QDate printed;
    const std::vector<ShapedTable>* tables = nullptr; // the first is the grouped one
    bool withFirstTableRows = true;
};

// The template filled in. Throws ReportError when the template is broken.
QString renderHtml(const Template& report, const TemplateContext& context);

} // namespace reports
