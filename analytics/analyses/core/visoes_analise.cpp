/*
 * Guards the saving of views: the rights are checked first, then the view's own rules, and only
 * then does the repository receive the save under a new operation code. That code is kept, so that
 * Conferir can ask about the same save when its outcome is unknown. Until that is settled or
 * EncerrarConferencia gives it up, Salvar refuses further saves.
 */
#include "analytics/analyses/core/visoes_analise.h"

#include "analytics/analyses/core/erros_analise.h"
#include "analytics/analyses/core/validacao_analise.h"

namespace analytics {

bool GravacaoVisaoPermitida(const TPermissoesAnalise& Permissoes, const TVisaoAnalise& Visao) {
    const bool direito = Visao.Id == 0
                             ? Permissoes.Criar && Visao.Proprietario == Permissoes.Usuario
                             : Permissoes.Editar;
    return direito && Visao.Empresa == Permissoes.Empresa &&
           VisaoAnalisePermitida(Permissoes, Visao.Definicao.Conjunto);
}

TGravacaoVisaoAnalise::TGravacaoVisaoAnalise(std::shared_ptr<IGravacaoVisaoAnalise> Repositorio,
                                             const TPermissoesAnalise& Permissoes)
    : FRepositorio(std::move(Repositorio)), FPermissoes(Permissoes) {
    if (!FRepositorio) {
        throw EArgumentoAusenteAnalise(QString::fromUtf8("Informe a persistência das visões."));
    }
}

TResultadoGravacaoAnalise TGravacaoVisaoAnalise::Salvar(const TVisaoAnalise& Visao) {
    TResultadoGravacaoAnalise r;
    if (FPendente || FGravando) {
        r.Mensagem = QString::fromUtf8(
            "Há uma gravação em andamento ou com resultado indeterminado. Use Conferir.");
        return r;
    }
    if (!GravacaoVisaoPermitida(FPermissoes, Visao)) {
        r.Mensagem = QString::fromUtf8("Você não tem permissão para salvar esta visão.");
        return r;
    }
    const QStringList mensagens = ValidarVisaoAnalise(Visao);
    if (!mensagens.isEmpty()) {
        r.Mensagem = mensagens.join(QStringLiteral("\r\n"));
        return r;
    }
    FOperacao = NovaOperacaoAnalise();
    // Raised before the call, so a second Salvar arriving while the repository works is refused
    // instead of replacing FOperacao.
    FGravando = true;
    try {
        r = FRepositorio->Salvar(Visao, FOperacao);
    } catch (...) {
        // Without this reset an exception would leave the object refusing saves for good, and
        // EncerrarConferencia would raise as well.
        FGravando = false;
        throw;
    }
    FGravando = false;
    FPendente = r.Estado == TEstadoGravacaoAnalise::egIndeterminada;
    return r;
}

TResultadoGravacaoAnalise TGravacaoVisaoAnalise::Conferir() {
    TResultadoGravacaoAnalise r;
    if (!FPendente) {
        r.Mensagem = QString::fromUtf8("Não há gravação pendente para conferir.");
        return r;
    }
    r = FRepositorio->Conferir(FOperacao);
    // A still unknown outcome keeps the pending state and the code, so Conferir can be repeated.
    FPendente = r.Estado == TEstadoGravacaoAnalise::egIndeterminada;
    return r;
}

void TGravacaoVisaoAnalise::EncerrarConferencia() {
    if (FGravando) {
        throw EOperacaoAnalise(QString::fromUtf8("Aguarde o encerramento da gravação."));
    }
    FPendente = false;
    FOperacao.clear();
}

}  // namespace analytics
