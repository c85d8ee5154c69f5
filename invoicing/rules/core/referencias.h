#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include "platform/base/currency.h"

// The rules on the documents an outgoing note references, the defaults of a new note and the
// small comparisons of the note editor. The rule functions return the message of the first
// rule broken (empty when every rule holds) and leave raising to the caller.
namespace invoicing {

// The key has 44 characters, only digits (positions 7 to 20, the issuer's CNPJ, may hold
// capital letters), model 55, 65 or 59 at positions 21-22, is not the note's own key (when
// given) and is not already among `chaves`; in that order.
QString ValidarChaveReferenciada(const QString& chave, const QString& chavePropria,
                                 const QStringList& chaves);

// Whether a note of model `modeloNota` and kind `tipo` ("S" outgoing, "E" incoming) with that
// purpose may reference one more document of `modeloReferencia` (1, 2 a coupon, 55, 59, 65),
// given the referenced NF-e's print type, the references already accepted and whether the note
// has a CFOP 5929/6929 item.
QString ValidarReferenciaPermitida(const QString& modeloNota, const QString& tipo,
                                   const QString& finalidade, int tipoImpressao, int quantidade,
                                   bool cfopCupom, int modeloReferencia);

// The count of references a note of that purpose needs.
QString ValidarQuantidadeReferencias(const QString& finalidade, bool cfopCupom, int quantidade);

// A return entry note references exactly one NF-e or NFC-e by key, and no legacy coupon or
// paper note.
QString ValidarReferenciaUnicaDevolucao(int quantidade, bool possuiLegado, const QString& chave);

// What is known of a referenced NFC-e issued by the system.
struct TAutorizacaoOrigemDevolucao {
    QString Chave, Emitente, Protocolo;
    int Status = 0;
    bool Cancelada = false;
    bool PossuiXML = false;
    bool XMLCompativel = false;
};

// Neither cancelled nor without protocol nor with an incompatible XML, and authorised: status
// 100 or 150, or status 0 with a compatible XML.
bool AutorizacaoOrigemValida(const TAutorizacaoOrigemDevolucao& a);

// Whether the stored XML is the authorised NF-e / NFC-e of that key: a valid key, one document
// whose Id is "NFe" + key, issued by `Emitente` (also the key's CNPJ), with a protocol of that
// key and number, status 100 or 150 (and `Status` unless it is 0), a receipt time, the
// document's environment, and the signature's digest equal to the protocol's. A text that does
// not read as one NF-e is not compatible.
bool XMLOrigemCompativel(const TAutorizacaoOrigemDevolucao& a, const QString& xml);

// ---- defaults and comparisons of the editor ----

struct TCabecalhoInicialNFSaida {
    QString Modelo, APrazo, GeraFinanceiro, Finalidade, Situacao, Tipo, ConsumidorFinal, TipoFrete,
        TipoEmissao, SPEDFiscal, SPEDContribuicoes;
    QDateTime DataEmissao, DataSaida;
    int Destino = 0;
    int IndicadorPresenca = 0;
};

// Model "55" (an NF-e) or "01"; cash, generating receivables, normal purpose, open, outgoing,
// not to a final consumer, no freight, normal emission, in both SPED files; both dates `data`.
void PreencherCabecalhoInicialNFSaida(bool modeloNFe, TCabecalhoInicialNFSaida& cabecalho,
                                      const QDateTime& data);
bool PagamentoDivergeDoTotal(platform::base::Currency pagamentos, platform::base::Currency total);
bool ParcelasDivergemDoTotal(platform::base::Currency parcelas, platform::base::Currency total);
bool FinalidadeComplementarOuDevolucao(const QString& finalidade);
bool NotaDevolucaoEntrada(const QString& tipo, const QString& finalidade);

}  // namespace invoicing
