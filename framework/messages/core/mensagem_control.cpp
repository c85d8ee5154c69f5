/*
 * Keeps the message service's state in one shared object and implements the calls that configure
 * it, record and show the history, prepare diagnostics and format text. The accessors pass their
 * work to the main thread and wait for it, so lambdas can capture locals by reference and hand
 * results back through them. Hooks for history, context and diagnostics run inside ComGuarda, and
 * VerificarCallback rejects calls made while EmCallback is set. Encerrar returns most of this
 * state to its starting values.
 */
#include "framework/messages/core/mensagem_control.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <optional>

#include "framework/messages/core/exibidor_sem_janelas.h"
#include "framework/messages/core/mensagem_control_interno.h"
#include "platform/base/format_settings.h"

namespace framework::mensagem_controle {

// Built on first use, so it doesn't depend on the initialisation order of other globals. The
// language makes only the construction thread-safe, not access to the fields, which is why the
// accessors go through the main thread.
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

void RegistrarHistorico(TTipoMensagem tipo, const QString& texto, TModalResult resposta,
                        std::uint64_t duracaoMs) {
    // Without a ConfigurarHistorico call there is no history, and neither hook runs.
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
            // The preparation hook runs before the entry is stored, so both the history and
            // AoRegistrarHistorico get the prepared text. If it throws, Registrar isn't reached.
            registro.Texto = E().AoPrepararDiagnostico ? E().AoPrepararDiagnostico(texto) : texto;
            E().Historico->Registrar(registro);
            // Called after the entry is stored, so an exception from this hook doesn't take the
            // entry out again.
            if (E().AoRegistrarHistorico) {
                E().AoRegistrarHistorico(registro);
            }
        });
    } catch (...) {
        // A failing hook loses the entry, never the user's operation.
    }
}

}  // namespace framework::mensagem_controle

namespace framework {

using namespace mensagem_controle;

// --- windows and state ---------------------------------------------------------------

void TMensagemControl::DefinirExibidor(std::shared_ptr<IExibidorMensagens> exibidor) {
    // A null pointer is accepted: the next Janelas call then installs the windowless one.
    ExecutarNaThreadPrincipal([&] { E().Exibidor = std::move(exibidor); });
}

std::shared_ptr<IExibidorMensagens> TMensagemControl::Exibidor() {
    std::shared_ptr<IExibidorMensagens> e;
    ExecutarNaThreadPrincipal([&] {
        // Called for its side effect, so that a windowless exhibitor exists before the pointer is
        // copied. The result is still null if the work is skipped because the application is
        // terminating.
        Janelas();
        e = E().Exibidor;
    });
    return e;
}

TTemaMensagem TMensagemControl::Tema() {
    // This default, an inactive theme, is what the caller gets when the main-thread call is
    // skipped during termination. The getters below follow the same pattern.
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
        // Skipped while another callback runs, so the context hook isn't entered from inside a
        // hook; the operator part is still added.
        if (E().AoObterContexto && !E().EmCallback) {
            try {
                texto = ComGuarda([] { return E().AoObterContexto(); });
            } catch (...) {
                // Context is only decoration, so a failing hook costs its own text and not the
                // message being shown.
                texto.clear();
            }
        }
        if (!E().Operador.isEmpty()) {
            // The separator needs text on both sides: "Loja 1" and operator "ana" give "Loja 1  ·
            // Operador ana", while an empty context gives just "Operador ana".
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
    // A clock installed through SetRelogio takes precedence; setting an empty function removes it.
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
        // The wait window goes first, before the waits and the other state are cleared.
        DestruirJanelaEspera();
        TEstadoServico& e = E();
        // From here on the history is unconfigured, not merely empty, so new messages aren't
        // recorded until ConfigurarHistorico is called again. Exibidor and Relogio are not reset
        // here.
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

// --- history, preferences, diagnostics -----------------------------------------------

void TMensagemControl::ConfigurarHistorico(int limite) {
    NaPrincipal([&] {
        if (!E().Historico) {
            auto novo = std::make_unique<THistoricoMensagens>();
            // The limit is set before the object is stored, so an out-of-range value on the first
            // call throws and leaves the history unconfigured. On an existing history the same
            // error keeps the old limit and entries.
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
            // Hands out a copy of the list, so the caller can read it while new entries are
            // recorded. Without a configured history it stays empty.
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
    // The separators go between quotes so that QDateTime takes them literally. With "/" and ":"
    // the pattern becomes dd'/'MM'/'yyyy HH':'mm':'ss.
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
    // Criar turns this on; left that way, looking at the history would ask for an entry holding
    // the whole listing.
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
        // The header is joined before the preparation hook runs, so that hook sees and can change
        // the header as well as the text.
        resultado = cabecalho.isEmpty() ? texto : cabecalho + kCrLf + kCrLf + texto;
        if (E().AoPrepararDiagnostico) {
            resultado = ComGuarda([&] { return E().AoPrepararDiagnostico(resultado); });
        }
    });
    return resultado;
}
void TMensagemControl::CopiarDiagnostico(const QString& texto) {
    // Prepared in full first, so the clipboard only gets the text that has been through the hooks.
    const QString preparado = PrepararDiagnostico(texto);
    NaPrincipal([&] { Janelas().CopiarTexto(preparado); });
}

// --- formatting ----------------------------------------------------------------------

QString TMensagemControl::Formatar(const QString& formato, const QVariantList& parametros) {
    // Returns the exception instead of throwing it, so each "throw erro()" below visibly ends its
    // path.
    auto erro = [&] {
        return EArgumentException(
            QStringLiteral("Format '%1' invalid or incompatible with argument").arg(formato));
    };
    QString saida;
    qsizetype proximo = 0;
    // Reads placeholders of the form %[-][width][.precision]type and copies everything else.
    // Example: "%-5d|" with 42 gives "42", three spaces and "|".
    for (qsizetype i = 0; i < formato.size(); ++i) {
        const QChar c = formato[i];
        if (c != QLatin1Char('%')) {
            saida += c;
            continue;
        }
        // Steps past the percent sign; one at the very end of the format has no type and is an
        // error.
        if (++i >= formato.size()) {
            throw erro();
        }
        if (formato[i] == QLatin1Char('%')) {
            saida += QLatin1Char('%');
            continue;
        }
        // Each optional part may run to the end of the format. The loops stop at the bound, and
        // the check before the argument is taken reports the missing type.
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
            // A point without digits counts as precision 0, unlike no point at all, which leaves
            // the type's default.
            int p = 0;
            ++i;
            while (i < formato.size() && formato[i].isDigit()) {
                p = p * 10 + formato[i].digitValue();
                ++i;
            }
            precisao = p;
        }
        // Too few arguments are an error; surplus ones are ignored.
        if (i >= formato.size() || proximo >= parametros.size()) {
            throw erro();
        }
        // Arguments are used strictly in order, and "%%" consumes none.
        const QVariant& v = parametros[proximo++];
        const QChar tipo = formato[i].toLower();
        const QChar ds = platform::base::FormatSettings().DecimalSeparator;
        QString parte;
        bool ok = true;
        switch (tipo.unicode()) {
            case 's':
                parte = v.toString();
                // For text, precision is a maximum length: "%.3s" with "abcdef" gives "abc".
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
                // This type always groups in the Brazilian way, whatever the format settings say:
                // 1234.5 gives "1.234,50".
                if (tipo == QLatin1Char('n')) {
                    parte = QLocale(QLocale::Portuguese, QLocale::Brazil)
                                .toString(d, 'f', precisao.value_or(2));
                } else {
                    // QString::number always writes a point, so the configured separator is put in
                    // afterwards. Without a precision, "g" uses 15 significant digits and the
                    // others 2 decimals.
                    parte = QString::number(d, tipo.toLatin1(),
                                            precisao.value_or(tipo == QLatin1Char('g') ? 15 : 2));
                    parte.replace(QLatin1Char('.'), ds);
                }
                break;
            }
            default:
                throw erro();
        }
        // Catches arguments that could not be converted to a number; text placeholders leave ok
        // true.
        if (!ok) {
            throw erro();
        }
        // Width is a minimum, so longer text is never cut: "%5d" with 42 gets three leading
        // spaces, and 1234567 stays whole.
        if (parte.size() < largura) {
            parte = esquerda ? parte.leftJustified(largura) : parte.rightJustified(largura);
        }
        saida += parte;
    }
    return saida;
}

}  // namespace framework
