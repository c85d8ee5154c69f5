#pragma once

#include "framework/startup/store/dtm_conn.h"
#include "purchasing/distribution/core/fluxo_consulta_dfe.h"

#include <QByteArray>
#include <QDateTime>

class QIODevice;

// The received NF-e documents (TB_DOCDFE) and the distribution control (the last NSU and the
// moment of the last complete query, in the NF-e settings row): the page stored with its
// control in one transaction, one document merged alone, and the reads.

namespace purchasing {

struct TControleDistribuicaoDFe {
    qint64 UltimoNSU = 0;
    QDateTime UltimaCompleta;  // invalid: never completed
};

// A stored XML could not be confirmed as committed (the link dropped during the commit).
class EGravacaoDistribuicaoIndeterminada : public platform::base::EErro {
public:
    using platform::base::EErro::EErro;
};

// The width of TB_DOCDFE.DOCXML_RECUSA: a longer reason is cut.
inline constexpr int kTamanhoRecusaXML = 255;

// The documents merged in order (a full XML marks a row this program has not manifested as
// manifested elsewhere), then the control: the NSU only forward, the moment only when the
// page completes the sequence. A verified XML clears the row's refusal, a refused one
// (RecusaXML, XML empty) records it. Everything or nothing; the failure goes on.
void GravarPaginaDistribuicao(const QVector<TDocumentoDistribuidoDFe>& Documentos, int UltimoNSU,
                              bool Completa,
                              const QString& Definicao = framework::kDefinicaoConexao);
// One document merged alone, with the same marks (the one-note refresh).
void GravarDocumentoDistribuido(const TDocumentoDistribuidoDFe& Documento,
                                const QString& Definicao = framework::kDefinicaoConexao);

TControleDistribuicaoDFe LerControleDistribuicao(
    const QString& Definicao = framework::kDefinicaoConexao);
// The company's state and CNPJ; a missing company row refuses.
TEmpresaDistribuicaoDFe LerEmpresaDistribuicao(
    const QString& Definicao = framework::kDefinicaoConexao);

// The stored XML of a key as text (empty without a row or XML), its bytes written to the
// destination when one is given and the text is not blank: a UTF-16 row is handed on as
// UTF-8; any other row as stored, read as UTF-8 when it is valid UTF-8, else as ISO-8859-1.
QString LerXMLDocumentoDistribuido(const QString& Chave, QIODevice* Destino = nullptr,
                                   const QString& Definicao = framework::kDefinicaoConexao);

// The bytes a document's XML is stored as: its own UTF-8 (a conversion to ISO-8859-1 would
// alter any character outside it and break the signature); blank text is stored as NULL.
QVariant BytesXMLDistribuido(const QString& XML);
// The text and the bytes to hand on of a stored XML blob, by the reading above.
QString TextoXMLDistribuido(const QByteArray& Armazenado, QByteArray* Entregar = nullptr);

namespace mensagens_distribuicao {
inline const QString kControleUnico =
    QStringLiteral("A configuração do controle de distribuição deve ter um único registro.");
inline const QString kEmpresaAusente =
    QStringLiteral("Empresa não cadastrada para a distribuição de DF-e.");
inline const QString kGravacaoIndeterminada = QStringLiteral(
    "Não foi possível confirmar a gravação dos documentos distribuídos: %1. Consulte novamente "
    "a partir do último NSU.");
}  // namespace mensagens_distribuicao

}  // namespace purchasing
