#pragma once
// What the NFS-e list tab asks of the emission side for its fiscal actions: the session's
// emission data module configured from the database before each action.

#include "nfse/emission/core/emissao_fluxo.h"
#include "nfse/emission/core/transmissor_nfse.h"
#include "nfse/telas/core/envio_email_nfse.h"

#include <QString>
#include <functional>

namespace nfse {

class IEmissaoListaNFSe : public IEnvioEmailNFSe {
public:
    // The component's state while it works: the wait window follows it; idle closes it.
    using TAoMudarEstado = std::function<void(const TStatusComponenteNFSe&)>;
    // Each line of the component's log.
    using TAoRegistrar = std::function<void(const QString&)>;

    // Configures the data module afresh from the company and fiscal configuration rows.
    virtual void Configurar() = 0;
    // Emits the RPS on a transactional connection of its own; raises
    // EAutorizacaoNFSeNaoGravada for an authorisation it could not record.
    virtual TResultadoEmissaoNFSe Emitir(int ACodigo) = 0;
    virtual void RecuperarAutorizacao(int ACodigo) = 0;
    // The divergences between the authorised XML and the IBS/CBS data stored; empty: none.
    virtual QString ConferirRTC(int ACodigo, const QString& AXML) = 0;
    virtual TResultadoCancelamentoNFSe Cancelar(const QString& AXML, const QString& AVersao,
                                                int AMotivo, const QString& AJustificativa) = 0;
    virtual TResultadoCancelamentoNFSe ConsultarCancelamento(const QString& AXML) = 0;
    virtual TResultadoVerificacaoNFSe VerificarStatus() = 0;
    // The DANFSe preview of the stored XML, marked cancelled when asked.
    virtual void Visualizar(const QString& AXML, bool ACancelada) = 0;
    // Clears the component's document list.
    virtual void Limpar() = 0;
    virtual void DefinirEventos(TAoMudarEstado AEstado, TAoRegistrar ALog) = 0;
};

}  // namespace nfse
