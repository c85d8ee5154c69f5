#pragma once

#include "nfse/telas/core/emissao_lista_nfse.h"

namespace nfse {

class TdmNFSeEmissaoFx;

// The list tab's fiscal actions on the session's emission data module, configured from the
// database before each action and each send on a connection of its own.
class TEmissaoListaNFSeFx : public IEmissaoListaNFSe {
public:
    explicit TEmissaoListaNFSeFx(TdmNFSeEmissaoFx& ADm) : FDm(ADm) {}
    TdmNFSeEmissaoFx& Modulo() const { return FDm; }

    void Configurar() override;
    TResultadoEmissaoNFSe Emitir(int ACodigo) override;
    void RecuperarAutorizacao(int ACodigo) override;
    QString ConferirRTC(int ACodigo, const QString& AXML) override;
    TResultadoCancelamentoNFSe Cancelar(const QString& AXML, const QString& AVersao, int AMotivo,
                                        const QString& AJustificativa) override;
    TResultadoCancelamentoNFSe ConsultarCancelamento(const QString& AXML) override;
    TResultadoVerificacaoNFSe VerificarStatus() override;
    void Visualizar(const QString& AXML, bool ACancelada) override;
    void Limpar() override;
    void EnviarPorEmail(const QString& AXML, const QString& AEmailDestinatario, bool AAnexarPDF,
                        bool AConfirmarLeitura) override;
    // While an action runs the tab follows the module's state and log; afterwards the handlers
    // the program set are back.
    void DefinirEventos(TAoMudarEstado AEstado, TAoRegistrar ALog) override;

private:
    TdmNFSeEmissaoFx& FDm;
    bool FEventosDaAba = false;
    std::function<void(TdmNFSeEmissaoFx&)> FEstadoAnterior;
    std::function<void(TdmNFSeEmissaoFx&, const QString&, bool&)> FLogAnterior;
};

// The adapter of the session's module (null before the login and after its release).
IEmissaoListaNFSe* EmissaoListaNFSeDaSessao();

}  // namespace nfse
