#pragma once

#include "platform/base/currency.h"

#include <QString>
#include <QStringList>

namespace tools::labels {

inline const QString kMensagemPrimeiraLinhaModelo = QStringLiteral(
    "A primeira linha do modelo de etiqueta deve informar a quantidade de etiquetas por linha "
    "(1 ou mais).");

// The shop's label files: report layouts (".fr3") and raw printer templates (".txt") in the
// folder "Etiquetas" beside the program, a model named by its file name without extension.

// The program's folder followed by "Etiquetas" and a delimiter.
QString PastaEtiquetas();
// A model name stays inside its folder: not empty, no path separator, no "..".
bool NomeModeloValido(const QString& modelo);
// The model's file in the folder: ".fr3" for a report layout, ".txt" for a raw template.
// A name that is not valid raises EImpressoraErro.
QString CaminhoModeloEtiqueta(const QString& pasta, const QString& modelo, bool relatorio);
// The models of a mode, each followed by CR LF, in the order the file system gives them.
QString ListarModelosEtiqueta(const QString& pasta, bool relatorio);
// The raw template's lines (byte-order mark for UTF-8 or UTF-16, else Windows-1252).
QStringList LinhasModeloEtiqueta(const QString& pasta, const QString& modelo);
// The template's lines 2 to the end, each ended by CR LF.
QString CarregarModeloEtiqueta(const QString& pasta, const QString& modelo);
// Line 1 as a whole number of 1 or more; otherwise kMensagemPrimeiraLinhaModelo.
int EtiquetasPorLinha(const QString& pasta, const QString& modelo);

// The three description lines of a label: at most W-1 characters on lines 1 and 2, broken at
// a word, and W on line 3 (W = 16 with 4 or more labels per row, else 25).
struct TLinhasDescricao {
    QString Linha1;
    QString Linha2;
    QString Linha3;
};
TLinhasDescricao QuebrarDescricao(const QString& descricao, int etiquetasPorLinha);
// The rows of labels a quantity takes: 1 or less unchanged, else rounded up.
int CalcularLinhas(int quantidade, int etiquetasPorLinha);

// The values of one product for the template's tags.
struct TDadosEtiqueta {
    QString Empresa;  // fantasy name
    QString Cnpj;     // already masked
    int Codigo = 0;
    QString Descricao;
    QString Unidade;
    platform::base::Currency Valor;
};
// The CNPJ through "99\.999\.999\/9999\-99;0;_".
QString MascararCNPJ(const QString& cnpj);
// "%8.2n" in Brazilian format: two decimals, thousands dots, right-aligned in 8 characters.
QString FormatarValorEtiqueta(platform::base::Currency valor);
// Every occurrence of each tag replaced (letter case exact): [EMPRESA], [CNPJ],
// [CODIGO_BARRA] ("%6.6d"), [DESCRICAO1] to [DESCRICAO3], [UNIDADE], [VALOR].
QString PreencherModeloEtiqueta(QString modelo, const TDadosEtiqueta& dados, int etiquetasPorLinha);

}  // namespace tools::labels
