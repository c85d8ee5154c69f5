/*
 * Splits an NF-e access key into its fixed-position parts and compares them with an entry's own
 * data. DecomporChaveNFe cuts by position without checking anything. DivergenciasChaveNFe takes
 * those parts, normalises both sides of each comparison and collects one line per mismatch, so an
 * empty list means agreement.
 */
#include "purchasing/entries/core/chave_nfentrada.h"

namespace purchasing {

TChaveNFe DecomporChaveNFe(const QString& Chave) {
    // A key that is too short raises no error: mid gives shortened or empty parts, which then show
    // up as differences.
    const QString k = Chave.trimmed();
    TChaveNFe c;
    c.Chave_UF = k.mid(0, 2);
    c.Chave_Emissao = k.mid(2, 4);
    c.Chave_CNPJ = k.mid(6, 14);
    c.Chave_Modelo = k.mid(20, 2);
    c.Chave_Serie = k.mid(22, 3);
    c.Chave_Numero = k.mid(25, 9);
    return c;
}

namespace {

// Digits and upper-case letters of a document (the alphanumeric CNPJ keeps its letters).
QString Documento(const QString& texto) {
    QString d;
    for (QChar ch : texto) {
        if (ch.isDigit() || (ch >= QChar('A') && ch <= QChar('Z')))
            d.append(ch);
    }
    return d;
}

}  // namespace

QStringList DivergenciasChaveNFe(const TChaveNFe& p, const QString& DocumentoFornecedor, int Numero,
                                 const QString& Serie, const QDate& Emissao) {
    QStringList linhas;
    // A CPF in the key is padded with zeros to 14 positions.
    const QString documento = Documento(DocumentoFornecedor).rightJustified(14, QChar('0'));
    if (documento != p.Chave_CNPJ)
        linhas << QStringLiteral("CNPJ/CPF: %1 / %2")
                      .arg(Documento(DocumentoFornecedor), p.Chave_CNPJ);
    if (Numero != p.Chave_Numero.toInt())
        linhas << QString::fromUtf8("Número: %1 / %2").arg(Numero).arg(p.Chave_Numero.toInt());
    // Compared as numbers, so "1" equals "001"; a series that is not a number counts as 0.
    if (Serie.trimmed().toInt() != p.Chave_Serie.toInt())
        linhas
            << QString::fromUtf8("Série: %1 / %2").arg(Serie.trimmed()).arg(p.Chave_Serie.toInt());
    // An invalid date gives an empty month, which differs from the month of a full key.
    const QString mes = Emissao.isValid() ? Emissao.toString(QStringLiteral("yyMM")) : QString();
    if (mes != p.Chave_Emissao)
        linhas << QString::fromUtf8("Emissão (AAMM): %1 / %2").arg(mes, p.Chave_Emissao);
    if (!linhas.isEmpty())
        linhas.prepend(
            QStringLiteral("Os seguintes dados divergem da chave informada (NF-e / Chave):"));
    return linhas;
}

}  // namespace purchasing
