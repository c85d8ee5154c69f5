#pragma once

#include <QList>
#include <QString>
#include <functional>

namespace framework {

// One section to save: its title and the routine that saves it (true when confirmed).
struct TAlteracaoConfiguracao {
    QString Secao;
    std::function<bool()> Gravar;
};

// How a run of saves ended: how many sections were saved, the title of the section at
// which it stopped (empty when every one was saved) and the text of the error that stopped
// it (empty when it stopped without one).
struct TResultadoGravacaoConfiguracoes {
    int Confirmadas = 0;
    QString SecaoPendente;
    QString Mensagem;
};

// Runs the saves in order and stops at the first that refuses or raises. A std::exception
// stops the run with its text; the silent abort (EAbort) stops it without a text, since
// the section already told the user; anything else passes to the caller.
TResultadoGravacaoConfiguracoes GravarAlteracoesConfiguracao(
    const QList<TAlteracaoConfiguracao>& alteracoes);

// The status line after a run: "Alterações salvas." or the count and the section to check.
QString TextoEstadoGravacao(const TResultadoGravacaoConfiguracoes& resultado);

// Texts of the settings centre.
namespace textos_central {
inline const QString kAlteracoesSalvas = QString::fromUtf8("Alterações salvas.");
inline const QString kGravacaoInterrompida =
    QString::fromUtf8("%1 seção(ões) gravada(s). Confira %2 antes de continuar.");
inline const QString kAlteracoesDescartadas =
    QString::fromUtf8("Alterações pendentes descartadas.");
inline const QString kSemAcesso =
    QString::fromUtf8("Seu perfil não tem acesso a esta configuração.");
inline const QString kIndisponivel =
    QString::fromUtf8("Esta configuração ainda não está disponível nesta versão.");
inline const QString kConfirmarDescarte =
    QString::fromUtf8("Descartar todas as alterações pendentes da Central?");
inline const QString kConfirmarFechamento =
    QString::fromUtf8("Fechar a Central e descartar as alterações pendentes?");
inline const QString kEditorInvalido = QString::fromUtf8("Editor de configuração inválido.");
}  // namespace textos_central

}  // namespace framework
