#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace framework {

// The selection parameters a form keeps (filters handed to its queries). Blank texts are
// never kept.
class TParametrosSelecao {
public:
    // Adds S when it is not blank after trimming; returns the position of S, or the current
    // count when nothing was added.
    int Add(const QString& S);
    int Count() const { return int(FItens.size()); }
    const QString& operator[](int i) const { return FItens.at(i); }
    void Clear() { FItens.clear(); }
    const QStringList& Itens() const { return FItens; }

private:
    QStringList FItens;
};

// A batch number from the moment: "mmyyddhhmm" read as an integer (so the leading zero of
// the month is lost).
int GetNumeroLote(const QDateTime& agora = QDateTime::currentDateTime());

}  // namespace framework
