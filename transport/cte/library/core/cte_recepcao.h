#pragma once

#include <QDateTime>
#include <QString>
#include <memory>

#include "dfe/webservice/core/dfe_comum.h"
#include "transport/cte/library/conversions/core/cte_exception.h"
#include "transport/cte/library/core/cte_protocolo.h"
#include "transport/cte/library/core/cte_webservice.h"
#include "transport/cte/library/events/core/cons_sit_cte.h"
#include "transport/shared/webservice/core/consulta_recibo_transporte.h"
#include "transport/shared/webservice/core/recepcao_transporte.h"

// Bringing CT-e to authorisation: the sending of the loaded documents (one compressed document
// answered with its protocol, or a 3.00 batch answered with a receipt), the polling of a
// receipt until the batch is processed, and the single query of a receipt. An authorised
// document gets its protocol and becomes the processed document.

namespace transport::cte {

class TConhecimentos;

class Conhecimento;

// The CT-e's names for the receipt queries of the transport families.
struct TFamiliaReciboCTe : TFamiliaWebServiceCTe {
    static constexpr const char* kServico = "CteRetRecepcao";
    static constexpr const char* kAcao = "/cteRetRecepcao";
    static constexpr const char* kResultado = "cteRetRecepcaoResult";
    static constexpr const char* kProtocolo = "protCTe";
    static constexpr TStatusFxCTe kRetRecepcao = TStatusFxCTe::stCTeRetRecepcao;
    static constexpr TStatusFxCTe kRecibo = TStatusFxCTe::stCTeRecibo;
    static constexpr TLayOutCTe kLayoutRecibo = TLayOutCTe::LayCTeRetRecepcao;
    static constexpr const char* kNaoConfirmados = "Conhecimento(s) não confirmados:";
    static constexpr bool kAcrescentarNaoConfirmados = false;
    static int Numero(Conhecimento& d);
    static dfe::TProcDFe& Processo(Conhecimento& d);
    static constexpr auto AnexarProtocolo = &AnexarProtocoloCTe;
};

// The CT-e's names for the receptions of the transport families.
struct TFamiliaRecepcaoCTe : TFamiliaReciboCTe {
    using RetSincrono = TRetConsSitCTe;
    static constexpr bool kSincrono = false;
    static constexpr bool kExigirAutorizado = false;
    static constexpr bool kProtocoloComoRecebido = false;
    static const dfe::TProcDFe& Protocolo(const TRetConsSitCTe& r) { return r.protCTe; }
    static QString Chave(const TRetConsSitCTe& r) { return r.chCTe; }
    static QString XMLProtocolo(const TRetConsSitCTe& r) { return r.XMLprotCTe; }
};

class TCTeRecepcao : public webservice::TRecepcaoTransporte<TCTeWebService, TFamiliaRecepcaoCTe> {
public:
    TCTeRecepcao(TFxCTe* owner, TConhecimentos& conhecimentos)
        : TRecepcaoTransporte(owner, conhecimentos, TStatusFxCTe::stCTeRecepcao,
                              TLayOutCTe::LayCTeRecepcao) {}
    QString ClassName() const override { return QStringLiteral("TCTeRecepcao"); }

    const TRetConsSitCTe& CTeRetornoSincrono() const { return *retornoSincrono_; }

protected:
    void InicializarServico() override;
    void DefinirServicoEAction() override;
    void DefinirURL() override;
    void DefinirDadosMsg() override;
    bool TratarResposta() override;
    QString GerarMsgLog() override;
    QString GerarPrefixoArquivo() override;

private:
    // One document's answer (every model but the CT-e batch).
    bool TratarRespostaSincrona();

    TVersaoCTe versaoDF_ = TVersaoCTe::ve400;
};

// What the receipt poll and the single receipt query share: consReciCTe of the receipt, to the
// sending's server, and the reading of retConsReciCTe with its protocols.
class TCTeConsultaReciboBase
    : public webservice::TConsultaReciboTransporte<TCTeWebService, TFamiliaReciboCTe> {
public:
    using TConsultaReciboTransporte::TConsultaReciboTransporte;

    const dfe::TRetConsReciDFe& CTeRetorno() const { return *retorno_; }

protected:
    void InicializarServico() override;
    void DefinirURL() override;

    TVersaoCTe versaoDF_ = TVersaoCTe::ve400;
};

// Polls an accepted batch while it is in process (105), at most Tentativas + 1 queries with
// the component's waits between them, and gives each protocol to its document.
class TCTeRetRecepcao
    : public webservice::TRetRecepcaoTransporte<TCTeConsultaReciboBase, TFamiliaReciboCTe> {
public:
    using TRespostaReciboTransporte::TRespostaReciboTransporte;
    QString ClassName() const override { return QStringLiteral("TCTeRetRecepcao"); }
    // True when the batch is processed (104) and at least one document is confirmed.
    bool Executar();

    QString Protocolo;
    QString ChaveCTe;
};

// One query of a receipt (true for 104); the documents are left as they are and the caller
// reads the protocols from CTeRetorno.
class TCTeRecibo : public webservice::TReciboTransporte<TCTeConsultaReciboBase, TFamiliaReciboCTe> {
public:
    using TRespostaReciboTransporte::TRespostaReciboTransporte;
    QString ClassName() const override { return QStringLiteral("TCTeRecibo"); }
};

}  // namespace transport::cte
