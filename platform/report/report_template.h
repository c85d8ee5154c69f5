#pragma once

// Internal to the report engine: the text templates of the elements, read into literals and
// references.

#include <QString>
#include <utility>
#include <vector>

namespace platform::report {

class ReportDataset;

namespace detail {

// The references the engine fills in itself.
enum class Special { None, Page, TotalPages, Date, Time, Line };

// A piece of a text template: a literal or a reference in brackets.
struct Token {
    bool reference = false;
    QString text;     // literal text, or the whole reference name
    QString dataset;  // "DS" of "[DS.FIELD]"
    QString field;    // "FIELD" of "[DS.FIELD]", or the name itself
    Special special = Special::None;
    // What one preparation learnt of the reference: its dataset and field, whether an
    // aggregate bears its name, and its field in each dataset a band walks.
    mutable const ReportDataset* source = nullptr;
    mutable int sourceField = -1;
    mutable int aggregate = -1;  // -1 not known yet, 0 no, 1 yes
    mutable std::vector<std::pair<const ReportDataset*, int>> fields;
};

// The pieces of a template: "[[" is a literal "[", "[DS.FIELD]" or "[DS."FIELD"]" a field of
// a dataset, "[NAME]" a field, total, variable or one of the engine's own; a "[" left open is
// literal.
std::vector<Token> ParseTemplate(const QString& text);

}  // namespace detail
}  // namespace platform::report
