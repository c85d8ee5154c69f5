/*
 * Saves the changed sections in list order and words the outcome. The first section that is not
 * saved ends the run: with three sections and the second refused, Confirmadas is 1 and the third
 * is not tried.
 */
#include "framework/settings/core/gravacao_configuracao.h"

#include "framework/messages/core/tipos_mensagem.h"

#include <exception>

namespace framework {

TResultadoGravacaoConfiguracoes GravarAlteracoesConfiguracao(
    const QList<TAlteracaoConfiguracao>& alteracoes) {
    TResultadoGravacaoConfiguracoes resultado;
    for (const TAlteracaoConfiguracao& alteracao : alteracoes) {
        try {
            // A section without a save function counts as not saved.
            if (!alteracao.Gravar || !alteracao.Gravar()) {
                resultado.SecaoPendente = alteracao.Secao;
                return resultado;
            }
        } catch (const EAbort&) {
            // An abort leaves Mensagem unset, unlike the errors below.
            resultado.SecaoPendente = alteracao.Secao;
            return resultado;
        } catch (const std::exception& erro) {
            resultado.SecaoPendente = alteracao.Secao;
            resultado.Mensagem = QString::fromUtf8(erro.what());
            return resultado;
        }
        ++resultado.Confirmadas;
    }
    return resultado;
}

QString TextoEstadoGravacao(const TResultadoGravacaoConfiguracoes& resultado) {
    // An empty pending section stands for complete success, so each section needs a name.
    if (resultado.SecaoPendente.isEmpty()) {
        return textos_central::kAlteracoesSalvas;
    }
    return textos_central::kGravacaoInterrompida.arg(QString::number(resultado.Confirmadas),
                                                     resultado.SecaoPendente);
}

}  // namespace framework
