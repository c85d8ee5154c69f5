#pragma once

#include "platform/report/report_definition.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

namespace tools::labels {

// The fields the report layouts see: "DBEtiqueta", one row per label, and "BDEmpresa".
inline const QStringList kCamposDBEtiqueta = {
    QStringLiteral("Codigo"),     QStringLiteral("Descricao"),  QStringLiteral("Unidade"),
    QStringLiteral("ValorVenda"), QStringLiteral("Referencia"), QStringLiteral("localizacao")};
inline const QStringList kCamposBDEmpresa = {
    QStringLiteral("EMP_NOMEFANTASIA"), QStringLiteral("EMP_CNPJCPF"), QStringLiteral("EMP_FONE"),
    QStringLiteral("calcTelefone")};

// A shop's label layout (".fr3", the XML of the report designer) read into a report
// definition. The subset a label uses: the page (size, margins, orientation), one master band
// over "DBEtiqueta" with its height and columns (count, width, gap, filled across), texts
// (position, font, alignment, frame, display format, references to the fields of
// "DBEtiqueta" and "BDEmpresa"), barcodes (EAN-13, Code 128, Interleaved 2 of 5), lines and
// rectangles. Anything else refuses the layout naming the object, so nothing prints otherwise
// than the file says.
struct TLeiauteEtiqueta {
    platform::report::ReportDefinition Definicao;
    int Colunas = 1;
    // Label fields an EAN-13 symbol reads (each given to the layout as its 13 digits).
    QStringList CamposEAN13;
};

// A field's value as an EAN-13: one to twelve digits take leading zeros up to twelve and
// the check digit; anything else is left as it is (and refused by the symbol if not valid).
QString TextoEAN13(const QVariant& valor);

// Reads the file (at most 4 MB; no DTD, no entities; a bad file is refused naming the line).
// Raises EImpressoraErro.
TLeiauteEtiqueta LerLeiauteEtiqueta(const QString& arquivo);
TLeiauteEtiqueta LerLeiauteEtiqueta(const QByteArray& xml, const QString& nome);

// The data of one print: the labels (rows in kCamposDBEtiqueta order) laid `Colunas` to a band
// row, and the company's values by field name.
platform::report::ReportData DadosLeiauteEtiqueta(const TLeiauteEtiqueta& leiaute,
                                                  const QVector<QVariantList>& etiquetas,
                                                  const QHash<QString, QVariant>& empresa);

}  // namespace tools::labels
