#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <optional>

#include "framework/messages/core/entrada_mensagem.h"
#include "framework/messages/core/mensagem.h"
#include "framework/messages/core/tipos_mensagem.h"

namespace framework {

// Which dialog window shows a message.
enum class TClasseJanela { Mensagem, Relatorio };

// Everything a message dialog needs to show one modal message.
struct TPedidoDialogo {
    TTipoMensagem Tipo = TTipoMensagem::tmInformacao;
    QString Titulo;
    QString Mensagem;  // plain text (split into description, guidance and details)
    QString Contexto;  // context line above the title
    int BotaoDefault = 0;
    bool OkCancelar = false;
    TTemaMensagem Tema;                    // the service theme
    std::optional<TMensagem> Estruturada;  // set for structured messages
    TClasseJanela Classe = TClasseJanela::Mensagem;
    QString Relatorio;                        // text of the report window
    std::function<void()> AoCopiar;           // "Copiar para suporte"
    std::function<void(bool)> AoPreferencia;  // state of "Nao mostrar novamente" on answer 1
    TModalResult ResultadoAcao = 0;           // button that runs Acao without closing
    std::function<void()> Acao;
};

struct TPedidoEntrada {
    TEntradaMensagem Configuracao;  // ValidarTexto, when set, already runs under the guard
    QString Contexto;
    TTemaMensagem Tema;
};

struct TRespostaEntrada {
    TModalResult Resultado = 0;
    QString Valor;
    int Indice = -1;
};

// What the wait window shows.
struct TEstadoEspera {
    QString Mensagem;
    int Progresso = 0;
    int Total = 0;
    int ProgressoEtapa = 0;
    int TotalEtapa = 0;
    bool Cancelavel = false;
    bool Cancelamento = false;
    QString Estado;  // status text (step, elapsed and remaining time); empty for the older wait
    bool Bloquear = false;
    bool Identificada = false;  // an identified wait (not the older single wait)
    QString Contexto;
    std::uint32_t IntervaloMs = 0;
    QPointer<QObject> Dono;  // window that owns the wait; none = the current owner window
    std::function<void()> AoCancelar;
};

struct TPedidoNotificacao {
    TTipoMensagem Tipo = TTipoMensagem::tmInformacao;
    QString Chave;
    QString Titulo;
    QString Texto;
    std::uint32_t DuracaoMs = 0;
    TTemaMensagem Tema;  // already resolved (service theme or the light theme)
};

// The windows of the message service. The service keeps every rule (validation, history,
// preferences, redaction, logging, guard); this side only shows and answers. The Qt
// windows implement it; TExibidorSemJanelas stands in headless runs and a test double in tests.
// Called on the main thread only.
class IExibidorMensagens {
public:
    virtual ~IExibidorMensagens() = default;

    virtual TModalResult ExibirDialogo(const TPedidoDialogo& pedido) = 0;
    virtual TRespostaEntrada ExibirEntrada(const TPedidoEntrada& pedido) = 0;
    virtual void ExibirEspera(const TEstadoEspera& estado) = 0;
    virtual void DestruirEspera() = 0;
    virtual void Notificar(const TPedidoNotificacao& pedido) = 0;
    virtual void FecharNotificacoes() = 0;
    virtual void CopiarTexto(const QString& texto) = 0;
    // The window that is active now (the owner of a new wait); none without windows.
    virtual QObject* FormularioDono() = 0;
    // Class name of the active screen (the open tab), for the support header.
    virtual QString RotinaAtiva() = 0;
};

// The answer a dialog gives when the user just presses Enter: its default button's result.
TModalResult ResultadoPadrao(const TPedidoDialogo& pedido);

}  // namespace framework
