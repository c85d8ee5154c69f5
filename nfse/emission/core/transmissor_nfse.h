#pragma once
// The NFS-e component bound to the issuing logic: the transmitter that sends the DPS the
// preparation left in the component and turns the service's answer into the emission result,
// and the operations of the list tab on the component (service test, cancellation and its
// query, DANFSe preview, clearing, status text), with the component's message texts.

#include <QString>
#include <cstdint>

#include "nfse/emission/core/emissao_fluxo.h"
#include "nfse/library/component/core/respostas_nfse.h"
#include "platform/base/date_time.h"

namespace nfse::library {
class TFxNFSeX;
}

namespace nfse {

// The text of the component's answer list: empty for none, else the heading and one block
// ("  Codigo: ...\r\n  Mensagem: ...\r\n  Correcao: ...\r\n  ---------") per entry, each on its
// line, the whole trimmed.
QString FormatarMensagensNFSe(const library::TNFSeEventoCollection& ALista, const QString& ATitulo);

struct TResultadoVerificacaoNFSe {
    bool Sucesso = false;
    QString Erros;
    QString Alertas;
};

struct TResultadoCancelamentoNFSe {
    bool Sucesso = false;
    platform::base::TDateTime Data = 0;
    QString Protocolo;
    QString XMLRetorno;
    QString Erros;
    QString Alertas;
    // The request may have reached the service but no answer was read (the connection failed
    // or the answer did not read): the service may have registered the cancellation.
    bool SemResposta = false;
    // The query's answer that the service holds no cancellation for the note (no such event,
    // or its single "event not found" error): nothing was registered.
    bool NaoRegistrado = false;
};

struct TStatusComponenteNFSe {
    QString Ambiente;
    QString Mensagem;
    bool EmEspera = false;
    std::int32_t CodigoStatus = 0;
};

class TFxNFSeTransmissor : public ITransmissorNFSe {
public:
    // A missing component raises EArgumentNilException "O componente Fx NFSe nao foi
    // informado.".
    explicit TFxNFSeTransmissor(library::TFxNFSeX* AFx);

    // Sends the component's only document (the key is not used). An authorisation counts only
    // when the NFS-e returned holds the signed shape, its signature is the authority's (valid
    // at processing, chained to a trusted authority) and the DPS inside is the one sent, signed
    // by the provider: else the result is no authorisation and no final rejection, the check
    // named in its errors.
    TResultadoEmissaoNFSe Transmitir(std::int32_t ARPS) override;

    // The class operations: a missing component raises as the constructor does.
    static TResultadoVerificacaoNFSe VerificarStatus(library::TFxNFSeX* AFx);
    // Reason 3 ("Duplicidade"), which the layout does not admit, goes as 9; the justification
    // goes trimmed.
    static TResultadoCancelamentoNFSe Cancelar(library::TFxNFSeX* AFx, const QString& AXML,
                                               const QString& AVersaoAplicativo,
                                               std::int32_t AMotivo, const QString& AJustificativa);
    // The cancellation event the service holds for the NFS-e of AXML: Sucesso is the
    // cancellation flag; NaoRegistrado when the service answered it holds none.
    static TResultadoCancelamentoNFSe ConsultarCancelamento(library::TFxNFSeX* AFx,
                                                            const QString& AXML);
    static void Visualizar(library::TFxNFSeX* AFx, const QString& AXML, bool ACancelada);
    // Does nothing without a component.
    static void Limpar(library::TFxNFSeX* AFx);
    static TStatusComponenteNFSe EstadoAtual(library::TFxNFSeX* AFx);

private:
    library::TFxNFSeX* FFx;
};

// Whether the component's national configuration carries technical note 009 v1.02 for the
// configured environment: in homologation its version; in production its version and the DPS
// reception address equal to the national service's production address of version 2 (the
// setting [NFSE] EnderecoProducaoV2; empty: never).
bool SuportaNT009v102(library::TFxNFSeX* AFx, const QString& AEnderecoProducaoV2);

}  // namespace nfse
