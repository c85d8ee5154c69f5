/*
 * Turns the dialog and prompt calls of TMensagemControl into requests for the installed window
 * provider, and turns its answers into modal results or typed values. Messages end in Exibir and
 * prompts in ExibirEntrada; both work through NaPrincipal, raise the shared modal depth, take down
 * the wait window, ask the provider, lower the depth and call RestaurarEspera, in that order.
 * Structured messages pass first through ExibirMensagemConfigurada, which validates them and may
 * skip the window because of a stored preference. The public functions mostly build a TMensagem or
 * TEntradaMensagem and interpret what comes back.
 */
#include "framework/messages/core/mensagem_control.h"

#include "framework/messages/core/mensagem_control_interno.h"
#include "platform/base/format_settings.h"

// The message service's dialogs: simple and structured messages, input prompts and the
// program's own forms of them.
namespace framework {

using namespace mensagem_controle;

namespace {

// Virtual-key code, the same numbering in which the letter shortcuts 'S' and 'N' of ShowCaixa
// equal their uppercase ASCII codes.
constexpr std::uint16_t kVkF12 = 0x7B;

// --- dialogs -------------------------------------------------------------------------

using TConfigurarPedido = std::function<void(TPedidoDialogo&)>;

// Common path of the message dialogs, simple or structured. The result starts at 0 and keeps that
// value when NaPrincipal does not run the work, as while the application terminates, so callers
// must test for the button they want rather than assume that one was pressed.
TModalResult Exibir(TTipoMensagem tipo, const QString& titulo, const QString& mensagem,
                    int botaoDefault, bool okCancelar, const TConfigurarPedido& configurar,
                    const QString& textoRegistro, bool registrar, TClasseJanela classe) {
    TModalResult resultado = 0;
    NaPrincipal([&] {
        const std::uint64_t inicio = TMensagemControl::AgoraMs();
        // Raised just outside the try, so the catch below lowers the count only after it has
        // really gone up.
        ++E().ProfundidadeModal;
        try {
            DestruirJanelaEspera();
            TPedidoDialogo pedido;
            pedido.Tipo = tipo;
            pedido.Titulo = titulo;
            pedido.Mensagem = mensagem;
            pedido.Contexto = TMensagemControl::TextoContexto();
            pedido.BotaoDefault = botaoDefault;
            pedido.OkCancelar = okCancelar;
            pedido.Tema = E().Tema;
            pedido.Classe = classe;
            // Runs after the common fields are filled, so the caller's function can add to them or
            // replace them before the window opens.
            if (configurar) {
                configurar(pedido);
            }
            resultado = Janelas().ExibirDialogo(pedido);
        } catch (...) {
            // The depth goes down before RestaurarEspera here and on the normal path, so that the
            // wait is restored with this dialog no longer counted as open. A dialog that throws
            // leaves no history entry.
            --E().ProfundidadeModal;
            RestaurarEspera();
            throw;
        }
        --E().ProfundidadeModal;
        // An empty textoRegistro records the title and the message on separate lines; structured
        // messages pass their diagnostic text instead. The recorded duration runs from before the
        // wait window was taken down until the dialog closed, so it includes the time the user
        // took to answer.
        if (registrar) {
            const QString texto =
                textoRegistro.isEmpty() ? titulo + kCrLf + mensagem : textoRegistro;
            RegistrarHistorico(tipo, texto, resultado, TMensagemControl::AgoraMs() - inicio);
        }
        RestaurarEspera();
    });
    return resultado;
}

// Shortcut for messages without structure: they are recorded in the history each time and have no
// preference key, so they cannot be suppressed.
TModalResult ExibirSimples(TTipoMensagem tipo, const QString& titulo, const QString& mensagem,
                           int botaoDefault = 0, bool okCancelar = false) {
    return Exibir(tipo, titulo, mensagem, botaoDefault, okCancelar, {}, {}, true,
                  TClasseJanela::Mensagem);
}

// Shows a structured message. Validation happens on the calling thread, before anything is queued
// or shown, so a bad message raises directly to its caller. The optional configurar fills in what
// only one kind of dialog needs, such as an action or a report.
TModalResult ExibirMensagemConfigurada(const TMensagem& original,
                                       const TConfigurarPedido& configurar, TClasseJanela classe) {
    // The copy keeps the content steady while the dialog is open, even if the caller's object
    // changes in the meantime.
    const TMensagem mensagem = original;
    mensagem.Validar();
    TModalResult resultado = 0;
    NaPrincipal([&] {
        const QString chave = mensagem.ChavePreferencia;
        if (!chave.isEmpty()) {
            // An installed hook replaces the in-memory map completely; the map is read only
            // without one. A missing map or an unknown key counts as not suppressed, so the
            // message appears.
            const bool suprimida = ComGuarda([&] {
                if (E().AoConsultarPreferencia) {
                    return E().AoConsultarPreferencia(chave);
                }
                return E().Preferencias ? E().Preferencias->value(chave, false) : false;
            });
            // A suppressed message returns mrOk whatever buttons it has, opens no window and
            // writes no history. Give a key only to messages for which mrOk is an acceptable
            // answer.
            if (suprimida) {
                resultado = mrOk;
                return;
            }
        }
        const QString diagnostico = mensagem.TextoDiagnostico();
        // Exibir enters NaPrincipal again, this time from work that is already running there. The
        // lambda may capture by reference because Exibir returns only after it has been used.
        resultado = Exibir(
            mensagem.Tipo, mensagem.Titulo, mensagem.Descricao, 0, false,
            [&](TPedidoDialogo& pedido) {
                pedido.Estruturada = mensagem;
                // The text is captured by value, so the callback does not depend on this
                // function's locals.
                pedido.AoCopiar = [diagnostico] {
                    TMensagemControl::CopiarDiagnostico(diagnostico);
                };
                // Without a key the preference callback is not set, as there would be nothing to
                // store the choice under.
                if (!chave.isEmpty()) {
                    pedido.AoPreferencia = [chave](bool marcado) {
                        ComGuarda([&] {
                            if (E().AoGravarPreferencia) {
                                E().AoGravarPreferencia(chave, marcado);
                                return;
                            }
                            // The map is created on the first write; until then the lookup above
                            // treats its absence as false. Writing the same key again replaces the
                            // earlier choice.
                            if (!E().Preferencias) {
                                E().Preferencias = std::make_unique<QMap<QString, bool>>();
                            }
                            E().Preferencias->insert(chave, marcado);
                        });
                    };
                }
                if (configurar) {
                    configurar(pedido);
                }
            },
            diagnostico, mensagem.RegistrarNoHistorico, classe);
    });
    return resultado;
}

// Common path of the prompts. It reduces the provider's answer to mrOk or mrCancel: any other
// result, or work that was not run, counts as cancelled. valor and indice are written only on
// mrOk, which lets callers pass their own variables as both starting value and output.
TModalResult ExibirEntrada(const TEntradaMensagem& original, QString& valor, int& indice) {
    TEntradaMensagem configuracao = original;
    configuracao.ValidarConfiguracao();
    bool confirmado = false;
    NaPrincipal([&] {
        ++E().ProfundidadeModal;
        TRespostaEntrada resposta;
        try {
            DestruirJanelaEspera();
            TPedidoEntrada pedido;
            pedido.Configuracao = configuracao;
            // The caller's validator is wrapped so that it runs under the same guard as the hooks.
            // The wrapper holds its own copy, and it is installed only when a validator exists,
            // leaving the field empty otherwise.
            if (configuracao.ValidarTexto) {
                const auto validar = configuracao.ValidarTexto;
                pedido.Configuracao.ValidarTexto = [validar](const QString& texto) {
                    return ComGuarda([&] { return validar(texto); });
                };
            }
            pedido.Contexto = TMensagemControl::TextoContexto();
            pedido.Tema = E().Tema;
            resposta = Janelas().ExibirEntrada(pedido);
        } catch (...) {
            --E().ProfundidadeModal;
            RestaurarEspera();
            throw;
        }
        // The answer is kept outside the try, so the depth and the wait window are settled before
        // the caller's variables are touched.
        --E().ProfundidadeModal;
        RestaurarEspera();
        if (resposta.Resultado == mrOk) {
            valor = resposta.Valor;
            indice = resposta.Indice;
            confirmado = true;
        }
    });
    return confirmado ? mrOk : mrCancel;
}

// For prompts whose answer is text alone; the index is discarded. On cancel valor keeps its
// contents.
bool Entrada(const TEntradaMensagem& configuracao, QString& valor) {
    int indice = -1;
    return ExibirEntrada(configuracao, valor, indice) == mrOk;
}

}  // namespace

// --- simple dialogs ------------------------------------------------------------------

void TMensagemControl::ShowAviso(const QString& titulo, const QString& mensagem) {
    ExibirSimples(TTipoMensagem::tmAviso, titulo, mensagem);
}
// Formatting comes before any window, so a bad directive or argument raises EArgumentException and
// the user sees no dialog. The other overloads with parametros work the same way, while the plain
// ones do not interpret percent signs.
void TMensagemControl::ShowAviso(const QString& titulo, const QString& mensagem,
                                 const QVariantList& parametros) {
    ShowAviso(titulo, Formatar(mensagem, parametros));
}
void TMensagemControl::ShowInformacao(const QString& titulo, const QString& mensagem) {
    ExibirSimples(TTipoMensagem::tmInformacao, titulo, mensagem);
}
void TMensagemControl::ShowInformacao(const QString& titulo, const QString& mensagem,
                                      const QVariantList& parametros) {
    ShowInformacao(titulo, Formatar(mensagem, parametros));
}
void TMensagemControl::ShowSucesso(const QString& titulo, const QString& mensagem) {
    ExibirSimples(TTipoMensagem::tmSucesso, titulo, mensagem);
}
// The exception leaves only after the dialog has closed, on the calling thread and not inside the
// main-thread work. TratarExcecao ignores EAbort, so the user does not get a second dialog for the
// same error.
void TMensagemControl::ShowErro(const QString& mensagem, bool abortar) {
    ExibirSimples(TTipoMensagem::tmErro, QString::fromUtf8("Não foi possível concluir"), mensagem);
    if (abortar) {
        throw EAbort();
    }
}
void TMensagemControl::ShowErro(const QString& mensagem, const QVariantList& parametros,
                                bool abortar) {
    ShowErro(Formatar(mensagem, parametros), abortar);
}
// The single button is both default and cancel, so accepting and dismissing the dialog both give
// mrOk.
void TMensagemControl::ShowErroComTitulo(const QString& titulo, const QString& mensagem) {
    TMensagem m = TMensagem::Criar(TTipoMensagem::tmErro, titulo, mensagem);
    m.AdicionarBotao(TBotaoMensagem::Criar(QStringLiteral("OK"), mrOk, true, true));
    ShowMensagem(m);
}
TModalResult TMensagemControl::ShowConfirmacao(const QString& mensagem, int botaoDefault) {
    return ExibirSimples(TTipoMensagem::tmConfirmar, QString::fromUtf8("Confirmação"), mensagem,
                         botaoDefault);
}
TModalResult TMensagemControl::ShowConfirmacao(const QString& mensagem,
                                               const QVariantList& parametros, int botaoDefault) {
    return ShowConfirmacao(Formatar(mensagem, parametros), botaoDefault);
}
// An empty title falls back to the fixed one used by ShowConfirmacao.
TModalResult TMensagemControl::ShowConfirmacaoComTitulo(const QString& titulo,
                                                        const QString& mensagem, int botaoDefault) {
    if (titulo.isEmpty()) {
        return ShowConfirmacao(mensagem, botaoDefault);
    }
    return ExibirSimples(TTipoMensagem::tmConfirmar, titulo, mensagem, botaoDefault);
}
// Takes the same path as the confirmations; the okCancelar flag is what asks the window for OK and
// Cancel instead.
TModalResult TMensagemControl::ShowOkCancelar(const QString& titulo, const QString& mensagem,
                                              int botaoDefault) {
    return ExibirSimples(TTipoMensagem::tmConfirmar,
                         titulo.isEmpty() ? QString::fromUtf8("Confirmação") : titulo, mensagem,
                         botaoDefault, true);
}

// --- structured dialogs --------------------------------------------------------------

TModalResult TMensagemControl::ShowMensagem(const TMensagem& mensagem) {
    return ExibirMensagemConfigurada(mensagem, {}, TClasseJanela::Mensagem);
}

// Shows a message in which one button runs acao. The function itself never calls the action: it
// hands it to the provider together with the result that triggers it. If a preference suppresses
// the message, the action reaches no window and mrOk is returned.
TModalResult TMensagemControl::ShowMensagemComAcao(const TMensagem& mensagem,
                                                   TModalResult resultadoAcao,
                                                   const std::function<void()>& acao) {
    if (!acao) {
        throw EArgumentNilException(QStringLiteral("Acao"));
    }
    mensagem.Validar();
    bool existe = false;
    // At least one button must be able to trigger the action. With resultadoAcao mrRetry, an
    // enabled mrRetry button passes, but the same result found only on a disabled or cancel button
    // raises, since the action could not be started or would run on dismissal.
    for (const TBotaoMensagem& b : mensagem.Botoes) {
        if (b.Resultado == resultadoAcao && b.Habilitado && !b.Cancelar) {
            existe = true;
        }
    }
    if (!existe) {
        throw EArgumentException(QString::fromUtf8(
            "A ação deve corresponder a um botão habilitado que não seja de cancelamento."));
    }
    return ExibirMensagemConfigurada(
        mensagem,
        [&](TPedidoDialogo& pedido) {
            pedido.ResultadoAcao = resultadoAcao;
            pedido.Acao = acao;
        },
        TClasseJanela::Mensagem);
}

// The caller does the retrying, usually in a loop. Test for mrRetry rather than for anything but
// mrCancel, because 0 can come back during termination and would otherwise keep the loop going.
TModalResult TMensagemControl::ShowTentarNovamente(const QString& titulo, const QString& mensagem) {
    TMensagem m = TMensagem::Criar(TTipoMensagem::tmAviso, titulo, mensagem);
    m.AdicionarBotao(
        TBotaoMensagem::Criar(QStringLiteral("Tentar novamente"), mrRetry, true, false));
    m.AdicionarBotao(TBotaoMensagem::Criar(QStringLiteral("Cancelar"), mrCancel, false, true));
    return ShowMensagem(m);
}

// Puts the count in the description and one dashed line per item in the guidance. Two items "CPF"
// and "Data" give "2 pendencias encontradas." followed by "- CPF" and "- Data". An empty list
// still opens the dialog, with a count of 0.
void TMensagemControl::ShowPendencias(const QString& titulo, const QStringList& pendencias) {
    TMensagem m =
        TMensagem::Criar(TTipoMensagem::tmAviso, titulo,
                         QStringLiteral("%1 pendencias encontradas.").arg(pendencias.size()));
    for (const QString& item : pendencias) {
        m.Orientacao += QStringLiteral("- ") + item + kCrLf;
    }
    ShowMensagem(m);
}

void TMensagemControl::ShowResultado(const QString& titulo, int total, int sucessos, int avisos,
                                     int erros, const QString& ocorrencias) {
    // The first operand is widened so that the whole sum is done in 64 bits; in 32 bits, large
    // counts could overflow before being compared with total.
    const std::int64_t soma = static_cast<std::int64_t>(sucessos) + avisos + erros;
    if (total < 0 || sucessos < 0 || avisos < 0 || erros < 0 || soma != total) {
        throw EArgumentException(
            QStringLiteral("As contagens devem ser positivas e somar o total."));
    }
    // The worst outcome decides the kind. Total 10 with 7 successes, 2 warnings and 1 error is an
    // error; 8 successes and 2 warnings make a warning; all zeros pass the check and count as
    // success.
    const TTipoMensagem tipo = erros >= 1    ? TTipoMensagem::tmErro
                               : avisos >= 1 ? TTipoMensagem::tmAviso
                                             : TTipoMensagem::tmSucesso;
    TMensagem m = TMensagem::Criar(tipo, titulo,
                                   QStringList{QStringLiteral("Total: %1").arg(total),
                                               QStringLiteral("Sucessos: %1").arg(sucessos),
                                               QStringLiteral("Avisos: %1").arg(avisos),
                                               QStringLiteral("Erros: %1").arg(erros)}
                                       .join(kCrLf));
    m.Detalhes = ocorrencias;
    ShowMensagem(m);
}

// Shows a long text in a window of class Relatorio. The text goes both into the message details,
// and so with the message, and into the request's Relatorio field.
void TMensagemControl::ShowRelatorioTexto(const QString& titulo, const QString& texto) {
    TMensagem m = TMensagem::Criar(TTipoMensagem::tmInformacao, titulo, QString());
    m.Detalhes = texto;
    m.AdicionarBotao(TBotaoMensagem::Criar(QStringLiteral("Fechar"), mrOk, true, true));
    // Printing and copying carry results different from the mrOk of the close button, so the
    // window can tell them apart. The final result is discarded here, so neither is acted on in
    // this function.
    TBotaoMensagem imprimir =
        TBotaoMensagem::Criar(QStringLiteral("Imprimir"), mrRetry, false, false);
    imprimir.Atalho = kVkF12;
    m.AdicionarBotao(imprimir);
    m.AdicionarBotao(
        TBotaoMensagem::Criar(QStringLiteral("Copiar para suporte"), mrIgnore, false, false));
    ExibirMensagemConfigurada(
        m, [&](TPedidoDialogo& pedido) { pedido.Relatorio = texto; }, TClasseJanela::Relatorio);
}

// Passes through up to three gates in order: the warning, the typed word and the justification.
// The first refusal returns false and skips the rest. justificativa changes only when the last
// gate is passed, and stays untouched if none is required.
bool TMensagemControl::ShowConfirmacaoCritica(const TConfirmacaoCritica& configuracao,
                                              QString& justificativa) {
    // One copy serves all the dialogs, so a change to the caller's object between them cannot
    // alter what is being confirmed.
    const TConfirmacaoCritica c = configuracao;
    if (c.Acao.trimmed().isEmpty()) {
        throw EArgumentException(QStringLiteral("Informe a acao critica."));
    }
    TMensagem m = TMensagem::Criar(TTipoMensagem::tmAviso, c.Titulo, c.Descricao);
    m.Orientacao = QStringLiteral("Confira os dados antes de confirmar esta acao.");
    // The action button is not the default; "Voltar" is both default and cancel, so a hasty key
    // press goes back instead of carrying out the action.
    TBotaoMensagem acao = TBotaoMensagem::Criar(c.Acao, mrYes, false, false);
    acao.Destrutivo = true;
    m.AdicionarBotao(acao);
    m.AdicionarBotao(TBotaoMensagem::Criar(QStringLiteral("Voltar"), mrCancel, true, true));
    // Anything but mrYes refuses, including the 0 returned when no dialog could run.
    if (ShowMensagem(m) != mrYes) {
        return false;
    }
    if (!c.PalavraConfirmacao.isEmpty()) {
        TEntradaMensagem e =
            TEntradaMensagem::Criar(TTipoEntrada::teTexto, c.Titulo,
                                    QStringLiteral("Digite exatamente ") + c.PalavraConfirmacao +
                                        QStringLiteral(" para confirmar."));
        // The comparison is exact, counting case and spaces: for "EXCLUIR", both "excluir" and
        // "EXCLUIR " are rejected. The validator returns an empty text to accept and the error
        // text to refuse.
        const QString palavra = c.PalavraConfirmacao;
        e.ValidarTexto = [palavra](const QString& texto) {
            return texto == palavra
                       ? QString()
                       : QStringLiteral("O texto nao corresponde a confirmacao solicitada.");
        };
        QString digitado;
        if (!Entrada(e, digitado)) {
            return false;
        }
    }
    if (c.ExigirJustificativa) {
        // The caller's text is offered as the starting value through a working copy, and the new
        // one must meet a minimum length of 10.
        QString texto = justificativa;
        if (!SolicitarJustificativa(c.Titulo, QStringLiteral("Informe a justificativa."), texto,
                                    10)) {
            return false;
        }
        justificativa = texto;
    }
    return true;
}

// --- input prompts -------------------------------------------------------------------

bool TMensagemControl::SolicitarEntrada(const TEntradaMensagem& configuracao, QString& valor,
                                        int& indice) {
    return ExibirEntrada(configuracao, valor, indice) == mrOk;
}

// valor is both the suggested text and the output, and a cancelled prompt leaves it as it was.
bool TMensagemControl::SolicitarTexto(const QString& titulo, const QString& instrucao,
                                      QString& valor, bool obrigatorio) {
    TEntradaMensagem e = TEntradaMensagem::Criar(TTipoEntrada::teTexto, titulo, instrucao);
    e.ValorInicial = valor;
    e.Obrigatorio = obrigatorio;
    return Entrada(e, valor);
}

// The bounds travel in the configuration, and the confirmed text is converted here without being
// compared with them again.
bool TMensagemControl::SolicitarInteiro(const QString& titulo, const QString& instrucao, int& valor,
                                        int minimo, int maximo) {
    TEntradaMensagem e = TEntradaMensagem::Criar(TTipoEntrada::teInteiro, titulo, instrucao);
    e.ValorInicial = QString::number(valor);
    e.Minimo = minimo;
    e.Maximo = maximo;
    QString texto;
    if (!Entrada(e, texto)) {
        return false;
    }
    // toInt gives 0 for text that is not an integer, so this step relies on the prompt having
    // accepted only integers.
    valor = texto.trimmed().toInt();
    return true;
}

// The value is written and read back with the matching FloatToText and TextToFloat, so both
// directions must keep the same number format. Confirmed text that does not parse leaves valor
// unchanged, and the function still returns true.
bool TMensagemControl::SolicitarQuantidade(const QString& titulo, const QString& instrucao,
                                           double& valor, double minimo, double maximo) {
    TEntradaMensagem e = TEntradaMensagem::Criar(TTipoEntrada::teQuantidade, titulo, instrucao);
    e.ValorInicial = platform::base::FloatToText(valor);
    e.Minimo = minimo;
    e.Maximo = maximo;
    QString texto;
    if (!Entrada(e, texto)) {
        return false;
    }
    valor = platform::base::TextToFloat(texto.trimmed()).value_or(valor);
    return true;
}

bool TMensagemControl::SolicitarValor(const QString& titulo, const QString& instrucao,
                                      platform::base::Currency& valor,
                                      platform::base::Currency minimo,
                                      platform::base::Currency maximo) {
    TEntradaMensagem e = TEntradaMensagem::Criar(TTipoEntrada::teValor, titulo, instrucao);
    e.ValorInicial = valor.ToString(2, platform::base::FormatSettings().DecimalSeparator);
    // The limits are passed as doubles, but the confirmed amount is parsed straight from the text
    // into Currency, so the result itself does not go through a double here.
    e.Minimo = minimo.ToDouble();
    e.Maximo = maximo.ToDouble();
    QString texto;
    if (!Entrada(e, texto)) {
        return false;
    }
    valor = platform::base::Currency::Parse(texto.trimmed()).value_or(valor);
    return true;
}

// No limits are set here, so whatever range applies comes from the entry configuration's own
// handling of tePercentual.
bool TMensagemControl::SolicitarPercentual(const QString& titulo, const QString& instrucao,
                                           double& valor) {
    TEntradaMensagem e = TEntradaMensagem::Criar(TTipoEntrada::tePercentual, titulo, instrucao);
    e.ValorInicial = platform::base::FloatToText(valor);
    QString texto;
    if (!Entrada(e, texto)) {
        return false;
    }
    valor = platform::base::TextToFloat(texto.trimmed()).value_or(valor);
    return true;
}

// Works on whole dates. A starting value of 14:30 on some day shows only that day, and confirming
// it returns the day without the time.
bool TMensagemControl::SolicitarData(const QString& titulo, const QString& instrucao,
                                     platform::base::TDateTime& valor) {
    TEntradaMensagem e = TEntradaMensagem::Criar(TTipoEntrada::teData, titulo, instrucao);
    e.ValorInicial = platform::base::DateToText(platform::base::TDateTimeToDate(valor));
    QString texto;
    if (!Entrada(e, texto)) {
        return false;
    }
    if (const auto data = platform::base::TextToDate(texto.trimmed())) {
        valor = platform::base::DateToTDateTime(*data);
    }
    return true;
}

bool TMensagemControl::SolicitarJustificativa(const QString& titulo, const QString& instrucao,
                                              QString& valor, int tamanhoMinimo) {
    TEntradaMensagem e = TEntradaMensagem::Criar(TTipoEntrada::teJustificativa, titulo, instrucao);
    e.ValorInicial = valor;
    e.TamanhoMinimo = tamanhoMinimo;
    return Entrada(e, valor);
}

// Calls ExibirEntrada directly because Entrada would drop the index, which is the answer here.
// indice holds the initial choice and changes only on confirmation; the returned text is ignored.
bool TMensagemControl::SelecionarOpcao(const QString& titulo, const QString& instrucao,
                                       const QStringList& opcoes, int& indice) {
    TEntradaMensagem e = TEntradaMensagem::Criar(TTipoEntrada::teSelecao, titulo, instrucao);
    e.Opcoes = opcoes;
    e.IndiceInicial = indice;
    QString texto;
    return ExibirEntrada(e, texto, indice) == mrOk;
}

// --- the program's extension ---------------------------------------------------------

void TMensagemControl::ShowAvisoComAcao(const QString& titulo, const QString& mensagem,
                                        const QString& botaoFechar, const QString& botaoAcao,
                                        const std::function<void()>& acao) {
    // The action button uses mrRetry and is not a cancel button, as the check in
    // ShowMensagemComAcao demands. A null acao raises there, before any window opens.
    TMensagem m = TMensagem::Criar(TTipoMensagem::tmAviso, titulo, mensagem);
    m.AdicionarBotao(TBotaoMensagem::Criar(botaoFechar, mrOk, true, true));
    m.AdicionarBotao(TBotaoMensagem::Criar(botaoAcao, mrRetry, false, false));
    ShowMensagemComAcao(m, mrRetry, acao);
}

void TMensagemControl::ShowAvisoComRelatorio(const QString& titulo, const QString& relatorio) {
    ShowRelatorioTexto(titulo, relatorio);
}

void TMensagemControl::ShowAvisoTemporizado(const QString& titulo, const QString& mensagem,
                                            int segundos) {
    // The upper limit is one day: 24 x 3600 = 86400 seconds. Both ends are accepted, while 0 and
    // 86401 raise.
    if (segundos < 1 || segundos > 86400) {
        throw EArgumentOutOfRangeException(
            QString::fromUtf8("A duração do aviso deve estar entre 1 e 86400 segundos."));
    }
    TMensagem m = TMensagem::Criar(TTipoMensagem::tmAviso, titulo, mensagem);
    // Running out of time gives the same mrOk as the close button, so both endings look alike in
    // the history.
    m.SegundosLimite = segundos;
    m.ResultadoLimite = mrOk;
    m.AdicionarBotao(TBotaoMensagem::Criar(QStringLiteral("Fechar"), mrOk, true, true));
    ShowMensagem(m);
}

// Returns mrYes to use the open tab, mrNo to open another and mrCancel to do neither. Treat any
// other value, such as the 0 of termination, like a cancel.
TModalResult TMensagemControl::EscolherAberturaDeAba(const QString& aba) {
    TMensagem m = TMensagem::Criar(TTipoMensagem::tmConfirmar, QStringLiteral("Abrir aba"),
                                   QString::fromUtf8("A aba “%1” já está aberta.").arg(aba));
    m.AdicionarBotao(TBotaoMensagem::Criar(QStringLiteral("Usar aba aberta"), mrYes, true, false));
    m.AdicionarBotao(TBotaoMensagem::Criar(QStringLiteral("Abrir nova aba"), mrNo, false, false));
    m.AdicionarBotao(TBotaoMensagem::Criar(QStringLiteral("Cancelar"), mrCancel, false, true));
    return ShowMensagem(m);
}

void TMensagemControl::ShowFalhaOperacao(const QString& titulo, const QString& descricao,
                                         const QString& orientacao, const QString& detalhes,
                                         const QString& codigo) {
    TMensagem m = TMensagem::Criar(TTipoMensagem::tmErro, titulo, descricao);
    m.Orientacao = orientacao;
    m.Detalhes = detalhes;
    m.Codigo = codigo;
    ShowMensagem(m);
}

// Rethrows the stored exception to find out its type. A null pointer and EAbort end quietly; a
// std::exception supplies its what() text, read as UTF-8; anything else gives empty details. The
// dialog opens only after the handlers have ended, so no exception is still being handled while
// the user reads it.
void TMensagemControl::TratarExcecao(QObject* /*sender*/, std::exception_ptr erro) {
    if (!erro) {
        return;
    }
    QString detalhes;
    try {
        std::rethrow_exception(erro);
    } catch (const EAbort&) {
        return;
    } catch (const std::exception& e) {
        detalhes = QString::fromUtf8(e.what());
    } catch (...) {
        detalhes.clear();
    }
    ShowFalhaOperacao(
        QString::fromUtf8("Não foi possível concluir"),
        QStringLiteral("O sistema encontrou um erro."),
        QString::fromUtf8("Confira o resultado da operação antes de tentar novamente."), detalhes,
        QStringLiteral("SISTEMA.EXCECAO"));
}

// Takes the flags of the classic Windows message box and splits them by mask into button set,
// default button and icon. padrao stays in flag form: 0 for the first button and MB_DEFBUTTON2,
// not 2, for the second. The dialogs that receive it as botaoDefault get it in that form.
TModalResult TMensagemControl::ShowCaixa(const QString& mensagem, const QString& titulo,
                                         std::uint32_t opcoes) {
    const int padrao = static_cast<int>(opcoes & MB_DEFMASK);
    switch (opcoes & MB_TYPEMASK) {
        case MB_OKCANCEL:
            return ShowOkCancelar(titulo, mensagem, padrao);
        // The simple dialogs offer only a confirmation or OK and Cancel, so three buttons need a
        // structured message. "Sim" is the default for every value other than the second and third
        // flags, which leaves exactly one default button.
        case MB_YESNOCANCEL: {
            TMensagem m = TMensagem::Criar(TTipoMensagem::tmConfirmar, titulo, mensagem);
            TBotaoMensagem sim =
                TBotaoMensagem::Criar(QStringLiteral("Sim"), mrYes,
                                      padrao != MB_DEFBUTTON2 && padrao != MB_DEFBUTTON3, false);
            sim.Atalho = 'S';
            TBotaoMensagem nao = TBotaoMensagem::Criar(QString::fromUtf8("Não"), mrNo,
                                                       padrao == MB_DEFBUTTON2, false);
            nao.Atalho = 'N';
            m.AdicionarBotao(sim);
            m.AdicionarBotao(nao);
            m.AdicionarBotao(TBotaoMensagem::Criar(QStringLiteral("Cancelar"), mrCancel,
                                                   padrao == MB_DEFBUTTON3, true));
            return ShowMensagem(m);
        }
        case MB_YESNO:
            return ShowConfirmacaoComTitulo(titulo, mensagem, padrao);
        // Every other button set, including MB_OK, becomes a one-button message chosen by the
        // icon, and the answer is mrOk.
        default:
            break;
    }
    // The error branch uses ShowErro's fixed title instead of titulo. A question icon, or none,
    // lands in the information branch.
    switch (opcoes & MB_ICONMASK) {
        case MB_ICONERROR:
            ShowErro(mensagem, false);
            break;
        case MB_ICONWARNING:
            ShowAviso(titulo, mensagem);
            break;
        default:
            ShowInformacao(titulo, mensagem);
            break;
    }
    return mrOk;
}

// Maps the classic dialog call onto ShowCaixa flags. Only three sets are recognised:
// yes/no/cancel, yes/no and OK/cancel. Others fall back to a single OK, so {mbAbort, mbRetry,
// mbIgnore} returns mrOk.
TModalResult TMensagemControl::ShowDialogo(const QString& mensagem, TMsgDlgType tipo,
                                           std::initializer_list<TMsgDlgBtn> botoes,
                                           int /*contextoAjuda*/, TMsgDlgBtn padrao) {
    auto tem = [&](TMsgDlgBtn b) {
        for (TMsgDlgBtn x : botoes) {
            if (x == b) {
                return true;
            }
        }
        return false;
    };
    // Counts different buttons, so order and repetition do not matter: {mbYes, mbNo, mbYes} counts
    // 2 and is still yes/no. The loop relies on mbClose being the last enumerator; a button added
    // after it would not be counted.
    int distintos = 0;
    for (int b = 0; b <= static_cast<int>(TMsgDlgBtn::mbClose); ++b) {
        distintos += tem(static_cast<TMsgDlgBtn>(b)) ? 1 : 0;
    }
    using B = TMsgDlgBtn;
    const bool simNaoCancelar = distintos == 3 && tem(B::mbYes) && tem(B::mbNo) && tem(B::mbCancel);
    const bool simNao = distintos == 2 && tem(B::mbYes) && tem(B::mbNo);
    const bool okCancelar = distintos == 2 && tem(B::mbOK) && tem(B::mbCancel);
    std::uint32_t opcoes = simNaoCancelar ? MB_YESNOCANCEL
                           : simNao       ? MB_YESNO
                           : okCancelar   ? MB_OKCANCEL
                                          : MB_OK;
    // The flag follows the button's position. mbCancel is third in yes/no/cancel but second in
    // OK/cancel, and mbNo is second wherever it is recognised. Other defaults add nothing and
    // select the first button. With a single OK the flag has no effect.
    if (simNaoCancelar && padrao == B::mbCancel) {
        opcoes += MB_DEFBUTTON3;
    } else if (padrao == B::mbNo || padrao == B::mbCancel) {
        opcoes += MB_DEFBUTTON2;
    }
    QString titulo;
    // Sets both title and icon; mtInformation and mtCustom share the last case. ShowCaixa looks at
    // the icon only when no multi-button set was matched, so for the others the title alone shows
    // the kind.
    switch (tipo) {
        case TMsgDlgType::mtWarning:
            titulo = QString::fromUtf8("Atenção");
            opcoes |= MB_ICONWARNING;
            break;
        case TMsgDlgType::mtError:
            titulo = QStringLiteral("Erro");
            opcoes |= MB_ICONERROR;
            break;
        case TMsgDlgType::mtConfirmation:
            titulo = QString::fromUtf8("Confirmação");
            opcoes |= MB_ICONQUESTION;
            break;
        default:
            titulo = QString::fromUtf8("Informação");
            opcoes |= MB_ICONINFORMATION;
            break;
    }
    return ShowCaixa(mensagem, titulo, opcoes);
}

}  // namespace framework
