#pragma once

#include "transport/mdfe/library/model/core/mdfe.h"

#include <QList>
#include <QString>
#include <QVariantHash>

// A stored manifest as read from its tables (each row a column-to-value map, column names in
// upper case) and its mapping onto the MDF-e document.

namespace transport {

using TLinhaMDFe = QVariantHash;

struct TUnidadeCargaArmazenada {
    TLinhaMDFe Linha;
    QList<TLinhaMDFe> Lacres;
};
struct TUnidadeTransporteArmazenada {
    TLinhaMDFe Linha;
    QList<TLinhaMDFe> Lacres;
    QList<TUnidadeCargaArmazenada> Cargas;
};
struct TDocumentoArmazenado {
    TLinhaMDFe Linha;
    QList<TUnidadeTransporteArmazenada> Unidades;
};
struct TDescarregamentoArmazenado {
    TLinhaMDFe Linha;  // with CIDADE_NOME
    QList<TDocumentoArmazenado> CTe;
    QList<TDocumentoArmazenado> NFe;
};
struct TSeguroArmazenado {
    TLinhaMDFe Linha;
    QStringList Averbacoes;
};

struct TManifestoArmazenado {
    TLinhaMDFe Cabecalho;
    // The company row with UF_IBGE and ID_CIDADES_IBGE; the fiscal configuration's environment
    // ("P" production, anything else homologation).
    TLinhaMDFe Empresa;
    QString TipoAmbiente;
    QList<TLinhaMDFe> Percurso;      // in DTHR order
    QList<TLinhaMDFe> Carregamento;  // in DTHR order, with MUNICIPIO
    QList<TLinhaMDFe> Condutores;
    QList<TLinhaMDFe> Reboques;
    QList<TLinhaMDFe> CIOT;
    QList<TLinhaMDFe> Contratantes;
    QList<TLinhaMDFe> Pedagios;
    QList<TDescarregamentoArmazenado> Descarregamentos;
    QList<TLinhaMDFe> Lacres;  // in LACRE order
    QList<TSeguroArmazenado> Seguros;
    QList<TLinhaMDFe> Autorizados;
};

// Fills the (empty) document from the stored manifest. The numeric code of the key is left 0,
// so that the writer draws a random one. Raises platform::base::ERecusa for a vehicle of someone
// else without the owner's state registration, and for a lotação CEP without digits (naming the
// column); the document stays partly filled.
void PreencherMDFeArmazenado(const TManifestoArmazenado& Manifesto, mdfe::TMDFe& MDFe);

// The CPF or CNPJ of a column as the document takes it: digits and upper-case letters (the
// alphanumeric CNPJ) kept, everything else dropped.
QString DocumentoMDFe(const QString& Texto);

}  // namespace transport
