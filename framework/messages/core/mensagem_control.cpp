#include "framework/messages/core/mensagem_control.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <cmath>
#include <optional>

#include "framework/messages/core/execucao_principal.h"
#include "framework/messages/core/exibidor_sem_janelas.h"
#include "platform/base/format_settings.h"

namespace framework {

namespace {

const QString kCrLf = QStringLiteral("\r\n");
constexpr std::uint16_t kVkF12 = 0x7B;

struct TEstadoServico {
    TTemaMensagem Tema;
    QString Operador;
    std::uint32_t IntervaloProgressoMs = 0;
    std::unique_ptr<THistoricoMensagens> Historico;
    std::unique_ptr<QMap<QString, bool>> Preferencias;
    QList<TMensagemControl::TEsperaOperacao> Esperas;
    TIdEspera UltimoIdEspera = 0;
    bool JanelaEspera = false;  // the wait window is on screen
    int ProfundidadeModal = 0;
    bool EmCallback = false;
    std::function<void(const TRegistroMensagem&)> AoRegistrarHistorico;
    std::function<QString(const QString&)> AoPrepararDiagnostico;
    std::function<QString()> AoObterCabecalhoDiagnostico;
    std::function<QString()> AoObterContexto;
    std::function<bool(const QString&)> AoConsultarPreferencia;
    std::function<void(const QString&, bool)> AoGravarPreferencia;
    std::function<std::uint64_t()> Relogio;
    std::shared_ptr<IExibidorMensagens> Exibidor;
};

TEstadoServico& E() {
    static TEstadoServico estado;
    return estado;
}

IExibidorMensagens& Janelas() {
    if (!E().Exibidor) {
        E().Exibidor = std::make_shared<TExibidorSemJanelas>();
    }
    return *E().Exibidor;
}

void VerificarCallback() {
    if (E().EmCallback) {
        throw EInvalidOpException(
            QStringLiteral("Callbacks de mensagens nao podem chamar a API de mensagens."));
    }
}

// Runs a caller-supplied function with the guard set; the guard is cleared even when it
// raises.
template <typename F>
auto ComGuarda(F&& funcao) {
    struct TLimpar {
        ~TLimpar() { E().EmCallback = false; }
    } limpar;
    E().EmCallback = true;
    return funcao();
}

// The main-thread part of an operation: guard first, nothing while terminating.
template <typename F>
void NaPrincipal(F&& funcao) {
    ExecutarNaThreadPrincipal([&] {
        VerificarCallback();
        if (AplicacaoTerminando()) {
            return;
        }
        funcao();
    });
}

void RegistrarHistorico(TTipoMensagem tipo, const QString& texto, TModalResult resposta,
                        std::uint64_t duracaoMs) {
    if (!E().Historico) {
        return;
    }
    try {
        ComGuarda([&] {
            TRegistroMensagem registro;
            registro.DataHora = QDateTime::currentDateTime();
            registro.Tipo = tipo;
            registro.Resposta = resposta;
            registro.DuracaoMs = duracaoMs;
            registro.Texto = E().AoPrepararDiagnostico ? E().AoPrepararDiagnostico(texto) : texto;
            E().Historico->Registrar(registro);
            if (E().AoRegistrarHistorico) {
                E().AoRegistrarHistorico(registro);
            }
        });
    } catch (...) {
        // A failing hook loses the entry, never the user's operation.
    }
}

// --- waits ---------------------------------------------------------------------------

int IndiceEspera(TIdEspera id) {
    for (qsizetype i = E().Esperas.size() - 1; i >= 0; --i) {
        if (E().Esperas[i].Id == id) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void DestruirJanelaEspera() {
    if (E().JanelaEspera) {
        E().JanelaEspera = false;
        Janelas().DestruirEspera();
    }
}

void MostrarEspera(const TEstadoEspera& estado) {
    if (AplicacaoTerminando()) {
        return;
    }
    try {
        E().JanelaEspera = true;
        Janelas().ExibirEspera(estado);
    } catch (...) {
        DestruirJanelaEspera();
        throw;
    }
}

TEstadoEspera EstadoDaUltimaEspera() {
    const TMensagemControl::TEsperaOperacao& w = E().Esperas.last();
    TEstadoEspera s;
    s.Mensagem = w.Mensagem;
    s.Progresso = w.Progresso;
    s.Total = w.Total;
    s.ProgressoEtapa = w.ProgressoEtapa;
    s.TotalEtapa = w.TotalEtapa;
    s.Cancelavel = w.Cancelavel;
    s.Cancelamento = w.Cancelamento;
    s.Bloquear = w.Bloquear;
    s.Identificada = true;
    s.Dono = w.Dono;
    s.Contexto = TMensagemControl::TextoContexto();
    s.IntervaloMs = E().IntervaloProgressoMs;
    const std::uint64_t agora = TMensagemControl::AgoraMs();
    const std::int64_t decorrido =
        agora >= w.Inicio ? static_cast<std::int64_t>((agora - w.Inicio) / 1000) : 0;
    QString texto;
    if (!w.Etapa.isEmpty()) {
        texto = w.Etapa + kCrLf;
    }
    texto += QStringLiteral("Decorrido %1s").arg(decorrido);
    if (w.Progresso > 0 && w.Progresso < w.Total) {
        const double restante =
            static_cast<double>(decorrido) * (w.Total - w.Progresso) / w.Progresso;
        texto += QStringLiteral(" - restante estimado %1s").arg(std::llround(restante));
    }
    s.Estado = texto;
    const TIdEspera id = w.Id;
    s.AoCancelar = [id] { TMensagemControl::SolicitarCancelamento(id); };
    return s;
}

void ReexibirEspera() {
    if (E().ProfundidadeModal > 0) {
        return;
    }
    if (E().Esperas.isEmpty()) {
        DestruirJanelaEspera();
        return;
    }
    MostrarEspera(EstadoDaUltimaEspera());
}

void RestaurarEspera() {
    try {
        ReexibirEspera();
    } catch (...) {
        try {
            ReexibirEspera();
        } catch (...) {
        }
    }
}

TIdEspera IniciarEsperaInterna(const QString& mensagem, int progresso, int total, bool cancelavel,
                               bool bloquear) {
    TIdEspera id = 0;
    NaPrincipal([&] {
        if (E().Esperas.isEmpty() && E().JanelaEspera) {
            throw EInvalidOpException(QString::fromUtf8(
                "Finalize a espera legada antes de iniciar uma espera por operação."));
        }
        TMensagemControl::TEsperaOperacao w;
        w.Id = ++E().UltimoIdEspera;
        w.Inicio = TMensagemControl::AgoraMs();
        w.Cancelavel = cancelavel;
        w.Dono = Janelas().FormularioDono();
        w.Mensagem = mensagem;
        w.Progresso = progresso;
        w.Total = total;
        w.Bloquear = bloquear;
        E().Esperas.append(w);
        try {
            ReexibirEspera();
        } catch (...) {
            E().Esperas.removeLast();
            RestaurarEspera();
            throw;
        }
        id = w.Id;
    });
    return id;
}

// --- dialogs -------------------------------------------------------------------------

using TConfigurarPedido = std::function<void(TPedidoDialogo&)>;

TModalResult Exibir(TTipoMensagem tipo, const QString& titulo, const QString& mensagem,
                    int botaoDefault, bool okCancelar, const TConfigurarPedido& configurar,
                    const QString& textoRegistro, bool registrar, TClasseJanela classe) {
    TModalResult resultado = 0;
    NaPrincipal([&] {
        const std::uint64_t inicio = TMensagemControl::AgoraMs();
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
            if (configurar) {
                configurar(pedido);
            }
            resultado = Janelas().ExibirDialogo(pedido);
        } catch (...) {
            --E().ProfundidadeModal;
            RestaurarEspera();
            throw;
        }
        --E().ProfundidadeModal;
        if (registrar) {
            const QString texto =
                textoRegistro.isEmpty() ? titulo + kCrLf + mensagem : textoRegistro;
            RegistrarHistorico(tipo, texto, resultado, TMensagemControl::AgoraMs() - inicio);
        }
        RestaurarEspera();
    });
    return resultado;
}

TModalResult ExibirSimples(TTipoMensagem tipo, const QString& titulo, const QString& mensagem,
                           int botaoDefault = 0, bool okCancelar = false) {
    return Exibir(tipo, titulo, mensagem, botaoDefault, okCancelar, {}, {}, true,
                  TClasseJanela::Mensagem);
}

TModalResult ExibirMensagemConfigurada(const TMensagem& original,
                                       const TConfigurarPedido& configurar, TClasseJanela classe) {
    const TMensagem mensagem = original;
    mensagem.Validar();
    TModalResult resultado = 0;
    NaPrincipal([&] {
        const QString chave = mensagem.ChavePreferencia;
        if (!chave.isEmpty()) {
            const bool suprimida = ComGuarda([&] {
                if (E().AoConsultarPreferencia) {
                    return E().AoConsultarPreferencia(chave);
                }
                return E().Preferencias ? E().Preferencias->value(chave, false) : false;
            });
            if (suprimida) {
                resultado = mrOk;
                return;
            }
        }
        const QString diagnostico = mensagem.TextoDiagnostico();
        resultado = Exibir(
            mensagem.Tipo, mensagem.Titulo, mensagem.Descricao, 0, false,
            [&](TPedidoDialogo& pedido) {
                pedido.Estruturada = mensagem;
                pedido.AoCopiar = [diagnostico] {
                    TMensagemControl::CopiarDiagnostico(diagnostico);
                };
                if (!chave.isEmpty()) {
                    pedido.AoPreferencia = [chave](bool marcado) {
                        ComGuarda([&] {
                            if (E().AoGravarPreferencia) {
                                E().AoGravarPreferencia(chave, marcado);
                                return;
                            }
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

bool Entrada(const TEntradaMensagem& configuracao, QString& valor) {
    int indice = -1;
    return ExibirEntrada(configuracao, valor, indice) == mrOk;
}

}  // namespace

// --- windows and state ---------------------------------------------------------------

void TMensagemControl::DefinirExibidor(std::shared_ptr<IExibidorMensagens> exibidor) {
    ExecutarNaThreadPrincipal([&] { E().Exibidor = std::move(exibidor); });
}

std::shared_ptr<IExibidorMensagens> TMensagemControl::Exibidor() {
    std::shared_ptr<IExibidorMensagens> e;
    ExecutarNaThreadPrincipal([&] {
        Janelas();
        e = E().Exibidor;
    });
    return e;
}

TTemaMensagem TMensagemControl::Tema() {
    TTemaMensagem t;
    ExecutarNaThreadPrincipal([&] { t = E().Tema; });
    return t;
}
void TMensagemControl::SetTema(const TTemaMensagem& tema) {
    ExecutarNaThreadPrincipal([&] { E().Tema = tema; });
}
QString TMensagemControl::Operador() {
    QString o;
    ExecutarNaThreadPrincipal([&] { o = E().Operador; });
    return o;
}
void TMensagemControl::SetOperador(const QString& operador) {
    ExecutarNaThreadPrincipal([&] { E().Operador = operador; });
}
std::uint32_t TMensagemControl::IntervaloProgressoMs() {
    std::uint32_t i = 0;
    ExecutarNaThreadPrincipal([&] { i = E().IntervaloProgressoMs; });
    return i;
}
void TMensagemControl::SetIntervaloProgressoMs(std::uint32_t intervalo) {
    ExecutarNaThreadPrincipal([&] { E().IntervaloProgressoMs = intervalo; });
}

QString TMensagemControl::TextoContexto() {
    QString texto;
    ExecutarNaThreadPrincipal([&] {
        if (E().AoObterContexto && !E().EmCallback) {
            try {
                texto = ComGuarda([] { return E().AoObterContexto(); });
            } catch (...) {
                texto.clear();
            }
        }
        if (!E().Operador.isEmpty()) {
            if (!texto.isEmpty()) {
                texto += QString::fromUtf8("  ·  ");
            }
            texto += QStringLiteral("Operador ") + E().Operador;
        }
    });
    return texto;
}

void TMensagemControl::SetAoRegistrarHistorico(std::function<void(const TRegistroMensagem&)> h) {
    ExecutarNaThreadPrincipal([&] { E().AoRegistrarHistorico = std::move(h); });
}
void TMensagemControl::SetAoPrepararDiagnostico(std::function<QString(const QString&)> h) {
    ExecutarNaThreadPrincipal([&] { E().AoPrepararDiagnostico = std::move(h); });
}
void TMensagemControl::SetAoObterCabecalhoDiagnostico(std::function<QString()> h) {
    ExecutarNaThreadPrincipal([&] { E().AoObterCabecalhoDiagnostico = std::move(h); });
}
void TMensagemControl::SetAoObterContexto(std::function<QString()> h) {
    ExecutarNaThreadPrincipal([&] { E().AoObterContexto = std::move(h); });
}
void TMensagemControl::SetAoConsultarPreferencia(std::function<bool(const QString&)> h) {
    ExecutarNaThreadPrincipal([&] { E().AoConsultarPreferencia = std::move(h); });
}
void TMensagemControl::SetAoGravarPreferencia(std::function<void(const QString&, bool)> h) {
    ExecutarNaThreadPrincipal([&] { E().AoGravarPreferencia = std::move(h); });
}
void TMensagemControl::SetRelogio(std::function<std::uint64_t()> relogio) {
    ExecutarNaThreadPrincipal([&] { E().Relogio = std::move(relogio); });
}

std::uint64_t TMensagemControl::AgoraMs() {
    if (E().Relogio) {
        return E().Relogio();
    }
    static QElapsedTimer desdeInicio = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    // msecsSinceReference() is the monotonic clock (milliseconds since boot on Linux).
    return static_cast<std::uint64_t>(desdeInicio.msecsSinceReference());
}

void TMensagemControl::Encerrar() {
    ExecutarNaThreadPrincipal([] {
        DestruirJanelaEspera();
        TEstadoServico& e = E();
        e.Historico.reset();
        e.Preferencias.reset();
        e.AoRegistrarHistorico = {};
        e.AoPrepararDiagnostico = {};
        e.AoObterCabecalhoDiagnostico = {};
        e.AoObterContexto = {};
        e.AoConsultarPreferencia = {};
        e.AoGravarPreferencia = {};
        e.Operador.clear();
        e.Tema = TTemaMensagem();
        e.Esperas.clear();
        e.IntervaloProgressoMs = 0;
        e.ProfundidadeModal = 0;
        e.EmCallback = false;
    });
}

// --- simple dialogs ------------------------------------------------------------------

void TMensagemControl::ShowAviso(const QString& titulo, const QString& mensagem) {
    ExibirSimples(TTipoMensagem::tmAviso, titulo, mensagem);
}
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
TModalResult TMensagemControl::ShowConfirmacao(const QString& mensagem, int botaoDefault) {
    return ExibirSimples(TTipoMensagem::tmConfirmar, QString::fromUtf8("Confirmação"), mensagem,
                         botaoDefault);
}
TModalResult TMensagemControl::ShowConfirmacao(const QString& mensagem,
                                               const QVariantList& parametros, int botaoDefault) {
    return ShowConfirmacao(Formatar(mensagem, parametros), botaoDefault);
}
TModalResult TMensagemControl::ShowConfirmacaoComTitulo(const QString& titulo,
                                                        const QString& mensagem, int botaoDefault) {
    if (titulo.isEmpty()) {
        return ShowConfirmacao(mensagem, botaoDefault);
    }
    return ExibirSimples(TTipoMensagem::tmConfirmar, titulo, mensagem, botaoDefault);
}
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

TModalResult TMensagemControl::ShowMensagemComAcao(const TMensagem& mensagem,
                                                   TModalResult resultadoAcao,
                                                   const std::function<void()>& acao) {
    if (!acao) {
        throw EArgumentNilException(QStringLiteral("Acao"));
    }
    mensagem.Validar();
    bool existe = false;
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

TModalResult TMensagemControl::ShowTentarNovamente(const QString& titulo, const QString& mensagem) {
    TMensagem m = TMensagem::Criar(TTipoMensagem::tmAviso, titulo, mensagem);
    m.AdicionarBotao(
        TBotaoMensagem::Criar(QStringLiteral("Tentar novamente"), mrRetry, true, false));
    m.AdicionarBotao(TBotaoMensagem::Criar(QStringLiteral("Cancelar"), mrCancel, false, true));
    return ShowMensagem(m);
}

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
    const std::int64_t soma = static_cast<std::int64_t>(sucessos) + avisos + erros;
    if (total < 0 || sucessos < 0 || avisos < 0 || erros < 0 || soma != total) {
        throw EArgumentException(
            QStringLiteral("As contagens devem ser positivas e somar o total."));
    }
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

void TMensagemControl::ShowRelatorioTexto(const QString& titulo, const QString& texto) {
    TMensagem m = TMensagem::Criar(TTipoMensagem::tmInformacao, titulo, QString());
    m.Detalhes = texto;
    m.AdicionarBotao(TBotaoMensagem::Criar(QStringLiteral("Fechar"), mrOk, true, true));
    TBotaoMensagem imprimir =
        TBotaoMensagem::Criar(QStringLiteral("Imprimir"), mrRetry, false, false);
    imprimir.Atalho = kVkF12;
    m.AdicionarBotao(imprimir);
    m.AdicionarBotao(
        TBotaoMensagem::Criar(QStringLiteral("Copiar para suporte"), mrIgnore, false, false));
    ExibirMensagemConfigurada(
        m, [&](TPedidoDialogo& pedido) { pedido.Relatorio = texto; }, TClasseJanela::Relatorio);
}

bool TMensagemControl::ShowConfirmacaoCritica(const TConfirmacaoCritica& configuracao,
                                              QString& justificativa) {
    const TConfirmacaoCritica c = configuracao;
    if (c.Acao.trimmed().isEmpty()) {
        throw EArgumentException(QStringLiteral("Informe a acao critica."));
    }
    TMensagem m = TMensagem::Criar(TTipoMensagem::tmAviso, c.Titulo, c.Descricao);
    m.Orientacao = QStringLiteral("Confira os dados antes de confirmar esta acao.");
    TBotaoMensagem acao = TBotaoMensagem::Criar(c.Acao, mrYes, false, false);
    acao.Destrutivo = true;
    m.AdicionarBotao(acao);
    m.AdicionarBotao(TBotaoMensagem::Criar(QStringLiteral("Voltar"), mrCancel, true, true));
    if (ShowMensagem(m) != mrYes) {
        return false;
    }
    if (!c.PalavraConfirmacao.isEmpty()) {
        TEntradaMensagem e =
            TEntradaMensagem::Criar(TTipoEntrada::teTexto, c.Titulo,
                                    QStringLiteral("Digite exatamente ") + c.PalavraConfirmacao +
                                        QStringLiteral(" para confirmar."));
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

bool TMensagemControl::SolicitarTexto(const QString& titulo, const QString& instrucao,
                                      QString& valor, bool obrigatorio) {
    TEntradaMensagem e = TEntradaMensagem::Criar(TTipoEntrada::teTexto, titulo, instrucao);
    e.ValorInicial = valor;
    e.Obrigatorio = obrigatorio;
    return Entrada(e, valor);
}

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
    valor = texto.trimmed().toInt();
    return true;
}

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
    e.Minimo = minimo.ToDouble();
    e.Maximo = maximo.ToDouble();
    QString texto;
    if (!Entrada(e, texto)) {
        return false;
    }
    valor = platform::base::Currency::Parse(texto.trimmed()).value_or(valor);
    return true;
}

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

bool TMensagemControl::SelecionarOpcao(const QString& titulo, const QString& instrucao,
                                       const QStringList& opcoes, int& indice) {
    TEntradaMensagem e = TEntradaMensagem::Criar(TTipoEntrada::teSelecao, titulo, instrucao);
    e.Opcoes = opcoes;
    e.IndiceInicial = indice;
    QString texto;
    return ExibirEntrada(e, texto, indice) == mrOk;
}

// --- notifications -------------------------------------------------------------------

void TMensagemControl::Notificar(TTipoMensagem tipo, const QString& titulo, const QString& mensagem,
                                 std::uint32_t duracaoMs, const QString& chave) {
    NaPrincipal([&] {
        if (tipo == TTipoMensagem::tmConfirmar || tipo == TTipoMensagem::tmAguardar) {
            throw EArgumentException(
                QStringLiteral("Notificacao nao admite espera ou confirmacao."));
        }
        TPedidoNotificacao pedido;
        pedido.Tipo = tipo;
        pedido.Chave = chave;
        pedido.Titulo = titulo;
        pedido.Texto = mensagem;
        pedido.DuracaoMs = duracaoMs;
        pedido.Tema = E().Tema.Ativo ? E().Tema : TTemaMensagem::Claro();
        Janelas().Notificar(pedido);
        RegistrarHistorico(tipo, titulo + kCrLf + mensagem, 0, 0);
    });
}
void TMensagemControl::NotificarSucesso(const QString& titulo, const QString& mensagem,
                                        std::uint32_t duracaoMs) {
    Notificar(TTipoMensagem::tmSucesso, titulo, mensagem, duracaoMs);
}
void TMensagemControl::NotificarAviso(const QString& titulo, const QString& mensagem,
                                      std::uint32_t duracaoMs) {
    Notificar(TTipoMensagem::tmAviso, titulo, mensagem, duracaoMs);
}
void TMensagemControl::FecharNotificacoes() {
    NaPrincipal([] { Janelas().FecharNotificacoes(); });
}

// --- waits ---------------------------------------------------------------------------

TIdEspera TMensagemControl::IniciarEspera(const QString& mensagem, int progresso, int total,
                                          bool bloquear) {
    return IniciarEsperaInterna(mensagem, progresso, total, false, bloquear);
}
TIdEspera TMensagemControl::IniciarEsperaCancelavel(const QString& mensagem, int progresso,
                                                    int total, bool bloquear) {
    return IniciarEsperaInterna(mensagem, progresso, total, true, bloquear);
}

void TMensagemControl::AtualizarEspera(TIdEspera id, const QString& mensagem, int progresso,
                                       int total) {
    NaPrincipal([&] {
        const int i = IndiceEspera(id);
        if (i < 0) {
            return;
        }
        TEsperaOperacao& w = E().Esperas[i];
        w.Mensagem = mensagem;
        w.Progresso = progresso;
        w.Total = total;
        if (i == E().Esperas.size() - 1) {
            try {
                ReexibirEspera();
            } catch (...) {
                E().Esperas.removeAt(i);
                RestaurarEspera();
                throw;
            }
        }
    });
}

void TMensagemControl::AtualizarEtapa(TIdEspera id, const QString& etapa, const QString& mensagem,
                                      int progresso, int total) {
    NaPrincipal([&] {
        const int i = IndiceEspera(id);
        if (i < 0) {
            return;
        }
        E().Esperas[i].Etapa = etapa;
        AtualizarEspera(id, mensagem, progresso, total);
    });
}

void TMensagemControl::AtualizarProgressoEtapa(TIdEspera id, const QString& etapa,
                                               const QString& mensagem, int progressoEtapa,
                                               int totalEtapa, int progressoGeral, int totalGeral) {
    if (totalEtapa < 1 || totalGeral < 1) {
        throw EArgumentException(QStringLiteral("Informe os totais positivos da etapa e geral."));
    }
    NaPrincipal([&] {
        const int i = IndiceEspera(id);
        if (i < 0) {
            return;
        }
        E().Esperas[i].ProgressoEtapa = progressoEtapa;
        E().Esperas[i].TotalEtapa = totalEtapa;
        AtualizarEtapa(id, etapa, mensagem, progressoGeral, totalGeral);
    });
}

void TMensagemControl::ConcluirEspera(TIdEspera id) {
    NaPrincipal([&] {
        const int i = IndiceEspera(id);
        if (i < 0) {
            return;
        }
        const bool ultima = i == E().Esperas.size() - 1;
        E().Esperas.removeAt(i);
        if (ultima) {
            RestaurarEspera();
        }
    });
}

void TMensagemControl::SolicitarCancelamento(TIdEspera id) {
    NaPrincipal([&] {
        const int i = IndiceEspera(id);
        if (i < 0 || !E().Esperas[i].Cancelavel) {
            return;
        }
        E().Esperas[i].Cancelamento = true;
        if (i == E().Esperas.size() - 1) {
            ReexibirEspera();
        }
    });
}

bool TMensagemControl::CancelamentoSolicitado(TIdEspera id) {
    bool solicitado = false;
    NaPrincipal([&] {
        const int i = IndiceEspera(id);
        solicitado = i >= 0 && E().Esperas[i].Cancelamento;
    });
    return solicitado;
}

void TMensagemControl::ShowAguardar(const QString& mensagem, int progresso, int total) {
    NaPrincipal([&] {
        if (!E().Esperas.isEmpty()) {
            return;
        }
        TEstadoEspera s;
        s.Mensagem = mensagem;
        s.Progresso = progresso;
        s.Total = total;
        s.Bloquear = true;
        s.Contexto = TextoContexto();
        s.IntervaloMs = E().IntervaloProgressoMs;
        MostrarEspera(s);
    });
}
void TMensagemControl::ShowAguardar(const QString& mensagem, const QVariantList& parametros,
                                    int progresso, int total) {
    ShowAguardar(Formatar(mensagem, parametros), progresso, total);
}
void TMensagemControl::FecharAguardar() {
    NaPrincipal([] {
        if (E().Esperas.isEmpty()) {
            DestruirJanelaEspera();
        }
    });
}
QList<TMensagemControl::TEsperaOperacao> TMensagemControl::Esperas() {
    QList<TEsperaOperacao> lista;
    ExecutarNaThreadPrincipal([&] { lista = E().Esperas; });
    return lista;
}

// --- history, preferences, diagnostics -----------------------------------------------

void TMensagemControl::ConfigurarHistorico(int limite) {
    NaPrincipal([&] {
        if (!E().Historico) {
            auto novo = std::make_unique<THistoricoMensagens>();
            novo->SetLimite(limite);
            E().Historico = std::move(novo);
        } else {
            E().Historico->SetLimite(limite);
        }
    });
}
QList<TRegistroMensagem> TMensagemControl::Historico() {
    QList<TRegistroMensagem> itens;
    NaPrincipal([&] {
        if (E().Historico) {
            itens = E().Historico->Itens();
        }
    });
    return itens;
}
void TMensagemControl::LimparHistorico() {
    NaPrincipal([] {
        if (E().Historico) {
            E().Historico->Limpar();
        }
    });
}
void TMensagemControl::ShowHistorico() {
    const QList<TRegistroMensagem> itens = Historico();
    const platform::base::TFormatSettings& fs = platform::base::FormatSettings();
    const QString formato = QStringLiteral("dd'%1'MM'%1'yyyy HH'%2'mm'%2'ss")
                                .arg(fs.DateSeparator)
                                .arg(fs.TimeSeparator);
    QString texto;
    for (const TRegistroMensagem& r : itens) {
        texto += r.DataHora.toString(formato) + kCrLf + r.Texto + kCrLf +
                 QStringLiteral("Resposta %1 - duracao %2 ms").arg(r.Resposta).arg(r.DuracaoMs) +
                 kCrLf + kCrLf;
    }
    if (itens.isEmpty()) {
        texto = QStringLiteral("Nenhuma mensagem registrada.");
    }
    TMensagem m = TMensagem::Criar(TTipoMensagem::tmInformacao,
                                   QStringLiteral("Historico de mensagens"), texto);
    m.RegistrarNoHistorico = false;
    ShowMensagem(m);
}
void TMensagemControl::LimparPreferencias() {
    NaPrincipal([] {
        if (E().Preferencias) {
            E().Preferencias->clear();
        }
    });
}
QString TMensagemControl::PrepararDiagnostico(const QString& texto) {
    QString resultado;
    NaPrincipal([&] {
        QString cabecalho;
        if (E().AoObterCabecalhoDiagnostico) {
            cabecalho = ComGuarda([] { return E().AoObterCabecalhoDiagnostico(); });
        }
        resultado = cabecalho.isEmpty() ? texto : cabecalho + kCrLf + kCrLf + texto;
        if (E().AoPrepararDiagnostico) {
            resultado = ComGuarda([&] { return E().AoPrepararDiagnostico(resultado); });
        }
    });
    return resultado;
}
void TMensagemControl::CopiarDiagnostico(const QString& texto) {
    const QString preparado = PrepararDiagnostico(texto);
    NaPrincipal([&] { Janelas().CopiarTexto(preparado); });
}

// --- the program's extension ---------------------------------------------------------

void TMensagemControl::ShowAvisoComAcao(const QString& titulo, const QString& mensagem,
                                        const QString& botaoFechar, const QString& botaoAcao,
                                        const std::function<void()>& acao) {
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
    if (segundos < 1 || segundos > 86400) {
        throw EArgumentOutOfRangeException(
            QString::fromUtf8("A duração do aviso deve estar entre 1 e 86400 segundos."));
    }
    TMensagem m = TMensagem::Criar(TTipoMensagem::tmAviso, titulo, mensagem);
    m.SegundosLimite = segundos;
    m.ResultadoLimite = mrOk;
    m.AdicionarBotao(TBotaoMensagem::Criar(QStringLiteral("Fechar"), mrOk, true, true));
    ShowMensagem(m);
}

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

TModalResult TMensagemControl::ShowCaixa(const QString& mensagem, const QString& titulo,
                                         std::uint32_t opcoes) {
    const int padrao = static_cast<int>(opcoes & 0x0F00u);
    switch (opcoes & 0x0Fu) {
        case 1:
            return ShowOkCancelar(titulo, mensagem, padrao);
        case 3: {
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
        case 4:
            return ShowConfirmacaoComTitulo(titulo, mensagem, padrao);
        default:
            break;
    }
    switch ((opcoes >> 4) & 0x0Fu) {
        case 1:
            ShowErro(mensagem, false);
            break;
        case 3:
            ShowAviso(titulo, mensagem);
            break;
        default:
            ShowInformacao(titulo, mensagem);
            break;
    }
    return mrOk;
}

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
    int distintos = 0;
    for (int b = 0; b <= static_cast<int>(TMsgDlgBtn::mbClose); ++b) {
        distintos += tem(static_cast<TMsgDlgBtn>(b)) ? 1 : 0;
    }
    using B = TMsgDlgBtn;
    const bool simNaoCancelar = distintos == 3 && tem(B::mbYes) && tem(B::mbNo) && tem(B::mbCancel);
    const bool simNao = distintos == 2 && tem(B::mbYes) && tem(B::mbNo);
    const bool okCancelar = distintos == 2 && tem(B::mbOK) && tem(B::mbCancel);
    std::uint32_t opcoes = simNaoCancelar ? 3 : simNao ? 4 : okCancelar ? 1 : 0;
    if (simNaoCancelar && padrao == B::mbCancel) {
        opcoes += 512;
    } else if (padrao == B::mbNo || padrao == B::mbCancel) {
        opcoes += 256;
    }
    QString titulo;
    switch (tipo) {
        case TMsgDlgType::mtWarning:
            titulo = QString::fromUtf8("Atenção");
            opcoes |= 0x30;
            break;
        case TMsgDlgType::mtError:
            titulo = QStringLiteral("Erro");
            opcoes |= 0x10;
            break;
        case TMsgDlgType::mtConfirmation:
            titulo = QString::fromUtf8("Confirmação");
            opcoes |= 0x20;
            break;
        default:
            titulo = QString::fromUtf8("Informação");
            opcoes |= 0x40;
            break;
    }
    return ShowCaixa(mensagem, titulo, opcoes);
}

// --- formatting ----------------------------------------------------------------------

QString TMensagemControl::Formatar(const QString& formato, const QVariantList& parametros) {
    auto erro = [&] {
        return EArgumentException(
            QStringLiteral("Format '%1' invalid or incompatible with argument").arg(formato));
    };
    QString saida;
    qsizetype proximo = 0;
    for (qsizetype i = 0; i < formato.size(); ++i) {
        const QChar c = formato[i];
        if (c != QLatin1Char('%')) {
            saida += c;
            continue;
        }
        if (++i >= formato.size()) {
            throw erro();
        }
        if (formato[i] == QLatin1Char('%')) {
            saida += QLatin1Char('%');
            continue;
        }
        bool esquerda = false;
        if (formato[i] == QLatin1Char('-')) {
            esquerda = true;
            ++i;
        }
        int largura = 0;
        while (i < formato.size() && formato[i].isDigit()) {
            largura = largura * 10 + formato[i].digitValue();
            ++i;
        }
        std::optional<int> precisao;
        if (i < formato.size() && formato[i] == QLatin1Char('.')) {
            int p = 0;
            ++i;
            while (i < formato.size() && formato[i].isDigit()) {
                p = p * 10 + formato[i].digitValue();
                ++i;
            }
            precisao = p;
        }
        if (i >= formato.size() || proximo >= parametros.size()) {
            throw erro();
        }
        const QVariant& v = parametros[proximo++];
        const QChar tipo = formato[i].toLower();
        const QChar ds = platform::base::FormatSettings().DecimalSeparator;
        QString parte;
        bool ok = true;
        switch (tipo.unicode()) {
            case 's':
                parte = v.toString();
                if (precisao) {
                    parte = parte.left(*precisao);
                }
                break;
            case 'd':
            case 'u': {
                const qlonglong n = v.toLongLong(&ok);
                parte = QString::number(n);
                if (precisao && parte.size() < *precisao) {
                    parte = parte.rightJustified(*precisao, QLatin1Char('0'));
                }
                break;
            }
            case 'x':
                parte = QString::number(v.toLongLong(&ok), 16).toUpper();
                break;
            case 'f':
            case 'n':
            case 'e':
            case 'g': {
                const double d = v.toDouble(&ok);
                if (tipo == QLatin1Char('n')) {
                    parte = QLocale(QLocale::Portuguese, QLocale::Brazil)
                                .toString(d, 'f', precisao.value_or(2));
                } else {
                    parte = QString::number(d, tipo.toLatin1(),
                                            precisao.value_or(tipo == QLatin1Char('g') ? 15 : 2));
                    parte.replace(QLatin1Char('.'), ds);
                }
                break;
            }
            default:
                throw erro();
        }
        if (!ok) {
            throw erro();
        }
        if (parte.size() < largura) {
            parte = esquerda ? parte.leftJustified(largura) : parte.rightJustified(largura);
        }
        saida += parte;
    }
    return saida;
}

}  // namespace framework
