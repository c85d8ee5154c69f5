#pragma once

#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <cstdint>
#include <exception>
#include <functional>
#include <initializer_list>
#include <memory>

#include "framework/messages/core/entrada_mensagem.h"
#include "framework/messages/core/exibidor_mensagens.h"
#include "framework/messages/core/historico_mensagens.h"
#include "framework/messages/core/mensagem.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "platform/base/currency.h"
#include "platform/base/date_time.h"

namespace framework {

// Kinds and buttons of the classic message dialog, for ShowDialogo.
enum class TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };
enum class TMsgDlgBtn {
    mbYes,
    mbNo,
    mbOK,
    mbCancel,
    mbAbort,
    mbRetry,
    mbIgnore,
    mbAll,
    mbNoToAll,
    mbYesToAll,
    mbHelp,
    mbClose
};

// The one way the system talks to its user. Class operations only; the state is the
// process's. Any thread may call: the work is done on the main thread (the caller waits),
// and while the application terminates calls do nothing and return neutral values. The
// windows are those of the installed IExibidorMensagens (the Qt windows in the programs;
// without one, a TExibidorSemJanelas that answers every dialog with its default button).
class TMensagemControl {
public:
    TMensagemControl() = delete;

    // A wait operation kept by the service.
    struct TEsperaOperacao {
        TIdEspera Id = 0;
        QPointer<QObject> Dono;
        QString Mensagem;
        int Progresso = 0;
        int Total = 0;
        bool Bloquear = false;
        bool Cancelavel = false;
        bool Cancelamento = false;
        std::uint64_t Inicio = 0;
        QString Etapa;
        int ProgressoEtapa = 0;
        int TotalEtapa = 0;
    };

    // Windows.
    static void DefinirExibidor(std::shared_ptr<IExibidorMensagens> exibidor);
    static std::shared_ptr<IExibidorMensagens> Exibidor();

    // Simple dialogs.
    static void ShowAviso(const QString& titulo, const QString& mensagem);
    static void ShowAviso(const QString& titulo, const QString& mensagem,
                          const QVariantList& parametros);
    static void ShowInformacao(const QString& titulo, const QString& mensagem);
    static void ShowInformacao(const QString& titulo, const QString& mensagem,
                               const QVariantList& parametros);
    static void ShowSucesso(const QString& titulo, const QString& mensagem);
    // Titled "Não foi possível concluir"; with abortar, EAbort follows the dialog.
    static void ShowErro(const QString& mensagem, bool abortar = false);
    static void ShowErro(const QString& mensagem, const QVariantList& parametros,
                         bool abortar = false);
    // An error box with its own title and an OK button.
    static void ShowErroComTitulo(const QString& titulo, const QString& mensagem);
    static TModalResult ShowConfirmacao(const QString& mensagem, int botaoDefault = 0);
    static TModalResult ShowConfirmacao(const QString& mensagem, const QVariantList& parametros,
                                        int botaoDefault = 0);
    static TModalResult ShowConfirmacaoComTitulo(const QString& titulo, const QString& mensagem,
                                                 int botaoDefault = 0);
    static TModalResult ShowOkCancelar(const QString& titulo, const QString& mensagem,
                                       int botaoDefault = 0);

    // Structured dialogs.
    static TModalResult ShowMensagem(const TMensagem& mensagem);
    static TModalResult ShowMensagemComAcao(const TMensagem& mensagem, TModalResult resultadoAcao,
                                            const std::function<void()>& acao);
    static TModalResult ShowTentarNovamente(const QString& titulo, const QString& mensagem);
    static void ShowPendencias(const QString& titulo, const QStringList& pendencias);
    static void ShowResultado(const QString& titulo, int total, int sucessos, int avisos, int erros,
                              const QString& ocorrencias);
    static void ShowRelatorioTexto(const QString& titulo, const QString& texto);
    static bool ShowConfirmacaoCritica(const TConfirmacaoCritica& configuracao,
                                       QString& justificativa);

    // Input prompts: true when the user confirmed a valid value; the outputs change only then.
    static bool SolicitarEntrada(const TEntradaMensagem& configuracao, QString& valor, int& indice);
    static bool SolicitarTexto(const QString& titulo, const QString& instrucao, QString& valor,
                               bool obrigatorio);
    static bool SolicitarInteiro(const QString& titulo, const QString& instrucao, int& valor,
                                 int minimo, int maximo);
    static bool SolicitarQuantidade(const QString& titulo, const QString& instrucao, double& valor,
                                    double minimo, double maximo);
    static bool SolicitarValor(const QString& titulo, const QString& instrucao,
                               platform::base::Currency& valor, platform::base::Currency minimo,
                               platform::base::Currency maximo);
    static bool SolicitarPercentual(const QString& titulo, const QString& instrucao, double& valor);
    static bool SolicitarData(const QString& titulo, const QString& instrucao,
                              platform::base::TDateTime& valor);
    static bool SolicitarJustificativa(const QString& titulo, const QString& instrucao,
                                       QString& valor, int tamanhoMinimo);
    static bool SelecionarOpcao(const QString& titulo, const QString& instrucao,
                                const QStringList& opcoes, int& indice);

    // Notifications (return at once).
    static void Notificar(TTipoMensagem tipo, const QString& titulo, const QString& mensagem,
                          std::uint32_t duracaoMs, const QString& chave = {});
    static void NotificarSucesso(const QString& titulo, const QString& mensagem,
                                 std::uint32_t duracaoMs);
    static void NotificarAviso(const QString& titulo, const QString& mensagem,
                               std::uint32_t duracaoMs);
    static void FecharNotificacoes();

    // Waits (none is modal).
    static TIdEspera IniciarEspera(const QString& mensagem, int progresso, int total,
                                   bool bloquear);
    static TIdEspera IniciarEsperaCancelavel(const QString& mensagem, int progresso, int total,
                                             bool bloquear);
    static void AtualizarEspera(TIdEspera id, const QString& mensagem, int progresso, int total);
    static void AtualizarEtapa(TIdEspera id, const QString& etapa, const QString& mensagem,
                               int progresso, int total);
    static void AtualizarProgressoEtapa(TIdEspera id, const QString& etapa, const QString& mensagem,
                                        int progressoEtapa, int totalEtapa, int progressoGeral,
                                        int totalGeral);
    static void ConcluirEspera(TIdEspera id);
    static void SolicitarCancelamento(TIdEspera id);
    static bool CancelamentoSolicitado(TIdEspera id);
    static void ShowAguardar(const QString& mensagem, int progresso = 0, int total = 0);
    static void ShowAguardar(const QString& mensagem, const QVariantList& parametros, int progresso,
                             int total);
    static void FecharAguardar();
    static QList<TEsperaOperacao> Esperas();  // copy of the open waits, oldest first

    // History, preferences and diagnostics.
    static void ConfigurarHistorico(int limite);
    static QList<TRegistroMensagem> Historico();
    static void LimparHistorico();
    static void ShowHistorico();
    static void LimparPreferencias();
    static QString PrepararDiagnostico(const QString& texto);
    static void CopiarDiagnostico(const QString& texto);

    // The program's extension.
    static void ShowAvisoComAcao(const QString& titulo, const QString& mensagem,
                                 const QString& botaoFechar, const QString& botaoAcao,
                                 const std::function<void()>& acao);
    static void ShowAvisoComRelatorio(const QString& titulo, const QString& relatorio);
    static void ShowAvisoTemporizado(const QString& titulo, const QString& mensagem, int segundos);
    static TModalResult EscolherAberturaDeAba(const QString& aba);
    static void ShowFalhaOperacao(const QString& titulo, const QString& descricao,
                                  const QString& orientacao, const QString& detalhes,
                                  const QString& codigo);
    // The handler of unhandled exceptions: EAbort is ignored, anything else becomes the
    // failure dialog "SISTEMA.EXCECAO".
    static void TratarExcecao(QObject* sender, std::exception_ptr erro);
    static TModalResult ShowCaixa(const QString& mensagem, const QString& titulo,
                                  std::uint32_t opcoes);
    static TModalResult ShowDialogo(const QString& mensagem, TMsgDlgType tipo,
                                    std::initializer_list<TMsgDlgBtn> botoes, int contextoAjuda,
                                    TMsgDlgBtn padrao);

    // Class state.
    static TTemaMensagem Tema();
    static void SetTema(const TTemaMensagem& tema);
    static QString Operador();
    static void SetOperador(const QString& operador);
    static std::uint32_t IntervaloProgressoMs();
    static void SetIntervaloProgressoMs(std::uint32_t intervalo);
    static QString TextoContexto();

    // Hooks (run under the callback guard).
    static void SetAoRegistrarHistorico(std::function<void(const TRegistroMensagem&)> hook);
    static void SetAoPrepararDiagnostico(std::function<QString(const QString&)> hook);
    static void SetAoObterCabecalhoDiagnostico(std::function<QString()> hook);
    static void SetAoObterContexto(std::function<QString()> hook);
    static void SetAoConsultarPreferencia(std::function<bool(const QString&)> hook);
    static void SetAoGravarPreferencia(std::function<void(const QString&, bool)> hook);
    // Monotonic milliseconds (since boot by default); replaceable for tests of the timings.
    static void SetRelogio(std::function<std::uint64_t()> relogio);
    static std::uint64_t AgoraMs();

    // End of the program: frees the history and the preferences, clears every hook, the
    // operator, the theme and the waits.
    static void Encerrar();

    // Formats a text with the positional directives %s %d %u %x %f %g %e %n %% (with
    // optional width and precision) as the formatted overloads do; a bad directive or
    // argument raises EArgumentException.
    static QString Formatar(const QString& formato, const QVariantList& parametros);
};

}  // namespace framework
