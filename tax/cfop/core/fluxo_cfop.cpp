/*
 * Carries one CFOP operation from opening to outcome. Iniciar loads the data and keeps a baseline,
 * Salvar passes the edited data through the rights and rules to the repository, and the returned
 * state decides whether the operation closes, stays open or becomes pending. A pending operation
 * can be looked up with Apurar and ends only through EncerrarConferencia.
 */
#include "tax/cfop/core/fluxo_cfop.h"

namespace tax {

using namespace mensagens_cfop;

TResultadoCFOP ResultadoCFOP(TEstadoCFOP Estado, const QString& Mensagem) {
    TResultadoCFOP r;
    r.Estado = Estado;
    r.Mensagem = Mensagem;
    return r;
}

void GravarCFOPValidado(IRepositorioCFOP& Repositorio, TPermissoesCFOP Permissoes, TAcaoCFOP Acao,
                        TResultadoCFOP& Resultado, const TDadosCFOP& Dados,
                        const TDadosCFOP& Original) {
    if (!Permissoes.Contem(Acao)) {
        Resultado = ResultadoCFOP(TEstadoCFOP::ecRejeitada, kSemPermissao);
        return;
    }
    // A delete skips the rules, so a stored row that breaks them can still be removed.
    if (Acao != TAcaoCFOP::acExcluir) {
        const QString erro = ValidarCFOP(Dados);
        if (!erro.isEmpty()) {
            Resultado = ResultadoCFOP(TEstadoCFOP::ecRejeitada, erro);
            Resultado.Pendencias = PendenciasCFOP(Dados);
            return;
        }
    }
    Repositorio.Gravar(Acao, Original, Resultado, Dados);
}

TFluxoCFOP::TFluxoCFOP(std::shared_ptr<IRepositorioCFOP> Repositorio, TPermissoesCFOP Permissoes)
    : FRepositorio(std::move(Repositorio)), FPermissoes(Permissoes) {}

bool TFluxoCFOP::Iniciar(TAcaoCFOP Acao, int Codigo, TDadosCFOP& Dados) {
    if (FAtiva || !FPermissoes.Contem(Acao))
        return false;
    if (Acao == TAcaoCFOP::acIncluir) {
        Dados = NovoCFOP();
    } else if (!FRepositorio->Buscar(Codigo, Dados)) {
        return false;
    }
    // The state changes only after a successful read, so a failed or throwing Buscar leaves the
    // flow idle. The baseline is what Gravar later compares with the locked row.
    FOriginal = Dados;
    FAcao = Acao;
    FAtiva = true;
    return true;
}

void TFluxoCFOP::Salvar(const TDadosCFOP& Dados, TResultadoCFOP& Resultado) {
    if (!FAtiva || FPendente) {
        Resultado = ResultadoCFOP(TEstadoCFOP::ecRejeitada, kIndisponivel);
        return;
    }
    // Copied before the write, because Apurar needs the attempted values if the commit stays
    // unconfirmed.
    FDadosPendentes = Dados;
    GravarCFOPValidado(*FRepositorio, FPermissoes, FAcao, Resultado, Dados, FOriginal);
    AplicarResultado(Resultado);
}

void TFluxoCFOP::AplicarResultado(const TResultadoCFOP& Resultado) {
    FPendente = Resultado.Estado == TEstadoCFOP::ecIndeterminada;
    // A rejected insert or edit stays open so that Salvar can be called again; a rejected delete
    // closes just as a confirmed one does.
    if (!FPendente &&
        (Resultado.Estado == TEstadoCFOP::ecConfirmada || FAcao == TAcaoCFOP::acExcluir))
        FAtiva = false;
}

void TFluxoCFOP::Apurar(TResultadoCFOP& Resultado) {
    if (!FPendente) {
        Resultado = ResultadoCFOP(TEstadoCFOP::ecRejeitada, kNenhumaPendente);
        return;
    }
    TDadosCFOP lido;
    const int codigo = FDadosPendentes.Codigo.FPresente ? FDadosPendentes.Codigo.FValor : 0;
    // Each branch keeps the indeterminate state, since matching values do not prove which session
    // wrote them. FPendente is not touched either.
    if (!FRepositorio->Buscar(codigo, lido))
        Resultado = ResultadoCFOP(TEstadoCFOP::ecIndeterminada, kApuradoAusente);
    else if (CFOPIguais(lido, FDadosPendentes))
        Resultado = ResultadoCFOP(TEstadoCFOP::ecIndeterminada, kApuradoIgual);
    else
        Resultado = ResultadoCFOP(TEstadoCFOP::ecIndeterminada, kApuradoDiferente);
}

void TFluxoCFOP::EncerrarConferencia() {
    if (FPendente) {
        FPendente = false;
        FAtiva = false;
    }
}

// Does nothing while a save is pending, so an unconfirmed commit cannot be dismissed as a plain
// cancel.
void TFluxoCFOP::Cancelar() {
    if (!FPendente)
        FAtiva = false;
}

}  // namespace tax
