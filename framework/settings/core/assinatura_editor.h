#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace framework {

// One field of an editor's data set as the signature sees it: its name, its text and
// whether it is a data field (calculated and lookup fields are not).
struct TCampoAssinatura {
    QString Nome;
    QString Texto;
    bool Dados = true;
};

// The signature of an editor's data: for each data field in order, the length of its text
// in characters, ":" and the text, all run together ("AB" and an empty field give
// "2:AB0:"). Without e-mail, the field "EMAIL" and every "SMTP_" field are left out.
QString AssinaturaCampos(const QList<TCampoAssinatura>& campos, bool semEmail = false);

// Appends the texts of controls bound to no field (the company's printers and GS1 prefix),
// each preceded by the character with code 1.
QString AcrescentarTextosAvulsos(const QString& assinatura, const QStringList& textos);

}  // namespace framework
