#pragma once

#include <QString>

// The rules of the CIOT selector apart from its window: the search box's contains test on the
// code, applied to the rows already in memory (no typed text reaches a statement).

namespace transport {

// The pattern of the search: the trimmed text between "%" signs; empty when nothing is typed.
QString PadraoBuscaCIOT(const QString& digitado);

// Whether the whole text matches the pattern as a LIKE of a local filter does: "%" stands for
// any run of characters (none included), "_" for exactly one, every other character for itself
// (case counts).
bool CorrespondeLike(const QString& texto, const QString& padrao);

}  // namespace transport
