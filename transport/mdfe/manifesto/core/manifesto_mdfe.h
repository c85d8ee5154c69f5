#pragma once

#include "platform/base/currency.h"

#include <QString>
#include <QStringList>

namespace transport {

// The kind of documents a manifest carries, from its emitter type: CT-e for a carrier providing
// transport service, NF-e for a carrier of its own cargo.
enum class TTipoDocumentoMDFe { mdCTe = 0, mdNFe = 1 };

// "TBMDFE_CTE" or "TBMDFE_NFE": the document table, whose name followed by "_UNIDTRANS",
// "_UNIDTRANS_LACRE", "_CARGTRANS" or "_CARGTRANS_LACRE" names the unit and seal tables. The
// only source of a table name in the manifest's statements.
QString TabelaDocumentoMDFe(TTipoDocumentoMDFe Tipo);
// The mode of a manifest's emitter type (0 CT-e, any other NF-e).
TTipoDocumentoMDFe TipoDocumentoDoEmitente(int TipoEmitente);

// Situations of a manifest (TBMDFE.ID_SITUACAO).
inline const QString kSituacaoAbertoMDFe = QStringLiteral("A");
inline const QString kSituacaoAutorizadoMDFe = QStringLiteral("E");
inline const QString kSituacaoEncerradoMDFe = QStringLiteral("F");
inline const QString kSituacaoDenegadoMDFe = QStringLiteral("D");
inline const QString kSituacaoCanceladoMDFe = QStringLiteral("C");

// A manifest's data may change only while it is open and has no stored key.
bool MDFeAlteravel(const QString& Situacao, const QString& Chave);

struct TSeguroMDFe {
    int Responsavel = 0;  // 0 emitter, 1 contracting party
    QString DocumentoResponsavel;
    QString Nome;
    QString CNPJ;
    QString Apolice;
    QStringList Averbacoes;
};

struct TUnidadeTransporteMDFe {
    QString Chave;
    QString Identificacao;
    int Tipo = 0;
    platform::base::Currency Quantidade;
    QStringList Lacres;
};

struct TUnidadeCargaMDFe {
    QString Chave;
    QString Transporte;  // identification of the transport unit it travels in
    QString Identificador;
    int Tipo = 0;
    platform::base::Currency Quantidade;
    QStringList Lacres;
};

}  // namespace transport
