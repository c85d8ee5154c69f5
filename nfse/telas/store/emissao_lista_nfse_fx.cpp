/*
 * Carries the list tab's fiscal actions to the session's emission data module, some as direct
 * calls on it and some through functions that receive it. Configurar is a separate step that the
 * direct calls do not make themselves. DefinirEventos lends the module's two handlers to the tab
 * and gives the earlier ones back, and the function at the end keeps one adapter matched to the
 * current module.
 */
#include "nfse/telas/store/emissao_lista_nfse_fx.h"

#include "nfse/nfse_dm/store/configuracao_emissao_nfse.h"
#include "nfse/nfse_dm/store/nfse_emissao_fx.h"

#include <memory>

namespace nfse {

void TEmissaoListaNFSeFx::Configurar() {
    ConfigurarEmissaoNFSe(FDm);
}

TResultadoEmissaoNFSe TEmissaoListaNFSeFx::Emitir(int ACodigo) {
    return EmitirRPS(FDm, ACodigo);
}

void TEmissaoListaNFSeFx::RecuperarAutorizacao(int ACodigo) {
    RecuperarRPS(FDm, ACodigo);
}

QString TEmissaoListaNFSeFx::ConferirRTC(int ACodigo, const QString& AXML) {
    return ConferirRTCEmitida(FDm, ACodigo, AXML);
}

TResultadoCancelamentoNFSe TEmissaoListaNFSeFx::Cancelar(const QString& AXML,
                                                         const QString& AVersao, int AMotivo,
                                                         const QString& AJustificativa) {
    return FDm.Cancelar(AXML, AVersao, AMotivo, AJustificativa);
}

TResultadoCancelamentoNFSe TEmissaoListaNFSeFx::ConsultarCancelamento(const QString& AXML) {
    return FDm.ConsultarCancelamento(AXML);
}

TResultadoVerificacaoNFSe TEmissaoListaNFSeFx::VerificarStatus() {
    return FDm.VerificarStatus();
}

void TEmissaoListaNFSeFx::Visualizar(const QString& AXML, bool ACancelada) {
    FDm.Visualizar(AXML, ACancelada);
}

void TEmissaoListaNFSeFx::Limpar() {
    FDm.Limpar();
}

void TEmissaoListaNFSeFx::EnviarPorEmail(const QString& AXML, const QString& AEmailDestinatario,
                                         bool AAnexarPDF, bool AConfirmarLeitura) {
    FDm.EnviarPorEmail(AXML, AEmailDestinatario, AAnexarPDF, AConfirmarLeitura);
}

void TEmissaoListaNFSeFx::DefinirEventos(TAoMudarEstado AEstado, TAoRegistrar ALog) {
    // Two empty handlers mean the end of the loan. Without a loan in course the call changes
    // nothing, so an extra one cannot wipe the program's handlers.
    if (!AEstado && !ALog) {
        if (FEventosDaAba) {
            FDm.OnStatusChange = std::move(FEstadoAnterior);
            FDm.OnGerarLog = std::move(FLogAnterior);
            FEventosDaAba = false;
        }
        return;
    }
    // Saved only on the first of several calls in a row; otherwise the tab's own handlers would be
    // stored as the earlier ones and put back at the end.
    if (!FEventosDaAba) {
        FEstadoAnterior = FDm.OnStatusChange;
        FLogAnterior = FDm.OnGerarLog;
        FEventosDaAba = true;
    }
    FDm.OnStatusChange = [AEstado](TdmNFSeEmissaoFx& dm) {
        // Either handler may come empty while the other is set, and calling an empty std::function
        // throws.
        if (AEstado)
            AEstado(dm.EstadoAtual());
    };
    // Each line of the component goes to the log and is reported as not handled.
    FDm.OnGerarLog = [ALog](TdmNFSeEmissaoFx&, const QString& linha, bool& tratado) {
        if (ALog)
            ALog(linha);
        tratado = false;
    };
}

IEmissaoListaNFSe* EmissaoListaNFSeDaSessao() {
    static std::unique_ptr<TEmissaoListaNFSeFx> adaptador;
    TdmNFSeEmissaoFx* dm = ModuloNFSeSessao();
    if (!dm) {
        // The adapter holds a reference to the module, so it is dropped once there is none.
        adaptador.reset();
        return nullptr;
    }
    // Rebuilt when the session has another module. The static keeps ownership, so callers must not
    // delete the pointer or keep it across a change of module.
    if (!adaptador || &adaptador->Modulo() != dm)
        adaptador = std::make_unique<TEmissaoListaNFSeFx>(*dm);
    return adaptador.get();
}

}  // namespace nfse
