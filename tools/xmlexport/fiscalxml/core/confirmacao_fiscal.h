#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <memory>

namespace tools::xmlexport {

// A validated SEFAZ situation answer of one NFC-e.
class TConfirmacaoFiscal {
public:
    int Status = 0;           // cStat of the reply
    QString Chave;            // the key queried
    QString Protocolo;        // nProt of the reply's protocol; empty without one
    QString Evento;           // the validated cancellation events (procEventoNFe), concatenated
    QString Motivo;           // xMotivo
    QString XMLProtocolo;     // the reply's protNFe, self-contained
    QString Retorno;          // the whole reply as received
    QDateTime DataProtocolo;  // dhRecbto of the protocol, local time
    int Ambiente = 0;         // 0 production, 1 homologation (tpAmb is this + 1)
};

// The reply checked against the key and environment asked: one retConsSitNFe, its tpAmb and
// chNFe, a cStat, a protocol of this key and environment whose status agrees with the
// reply's, and for a cancellation its cancellation events. Any inconsistency raises
// EExportadorXML with its message.
std::unique_ptr<TConfirmacaoFiscal> ValidarRetornoConsulta(const QString& retorno,
                                                           const QString& chave, int ambiente);

// The procEventoNFe of the text that are complete cancellation events (110111, 110112) of
// the key in the environment, registered (135, 155) with a protocol, in document order; the
// first that is not raises "Evento de cancelamento incompleto ou divergente da nota.".
QStringList ValidarEventosCancelamento(const QString& xml, const QString& chave, int ambiente);

// The key rebuilt with the numeric code that a SEFAZ message quotes ("Codigo Numerico na
// SEFAZ: nnnnnnnn"); empty when the key is invalid or the message quotes no usable code.
QString ChaveCodigoNumericoSefaz(const QString& chave, const QString& mensagem);

}  // namespace tools::xmlexport
