/*
 * Builds the records that describe a message (themes, buttons, the message itself and the critical
 * confirmation), checks a message for consistency and turns it into plain text. The Criar
 * functions fill in the usual fields and leave the rest at the struct defaults; Validar then
 * judges the finished record as a whole, so it belongs after the last button or limit has been
 * set.
 */
#include "framework/messages/core/mensagem.h"

namespace framework {

TTemaMensagem TTemaMensagem::Claro() {
    TTemaMensagem t;
    t.Ativo = true;
    t.Fundo = clWindow;
    t.Texto = clWindowText;
    t.Botao = RGB(22, 106, 184);
    t.TextoBotao = clWhite;
    t.Destrutivo = RGB(184, 50, 58);
    t.Foco = clHighlight;
    t.Fonte = QStringLiteral("Segoe UI");
    return t;
}

TTemaMensagem TTemaMensagem::Escuro() {
    // Ativo, TextoBotao and Fonte are carried over from the light theme; a change to them there
    // shows up here too.
    TTemaMensagem t = Claro();
    t.Fundo = RGB(40, 40, 40);
    t.Texto = RGB(240, 240, 240);
    t.Botao = RGB(13, 79, 147);
    t.Destrutivo = RGB(160, 38, 54);
    t.Foco = RGB(128, 208, 255);
    return t;
}

TBotaoMensagem TBotaoMensagem::Criar(const QString& texto, TModalResult resultado, bool padrao,
                                     bool cancelar) {
    TBotaoMensagem b;
    b.Texto = texto;
    b.Resultado = resultado;
    b.Padrao = padrao;
    b.Cancelar = cancelar;
    // The struct default is false, so a button filled in by hand stays disabled unless this is
    // set.
    b.Habilitado = true;
    return b;
}

TMensagem TMensagem::Criar(TTipoMensagem tipo, const QString& titulo, const QString& descricao) {
    TMensagem m;
    m.Tipo = tipo;
    m.Titulo = titulo;
    m.Descricao = descricao;
    m.PermitirCopiar = true;
    m.RegistrarNoHistorico = true;
    return m;
}

// The checks run in a fixed order and falha throws, so a record that breaks several rules reports
// just the first one.
void TMensagem::Validar() const {
    auto falha = [](const char* texto) { throw EArgumentException(QString::fromUtf8(texto)); };
    if (Botoes.size() > 3) {
        falha("O dialogo admite ate tres acoes.");
    }
    if (Tipo == TTipoMensagem::tmAguardar) {
        falha("Use a API de esperas para progresso.");
    }
    if (SegundosLimite < 0 || SegundosLimite > 86400) {
        falha("Prazo deve estar entre zero e 86400 segundos.");
    }
    // When time runs out, ResultadoLimite has to match an enabled, non-destructive button. A limit
    // on a message without buttons is therefore refused too.
    if (SegundosLimite > 0) {
        bool existe = false;
        for (const TBotaoMensagem& b : Botoes) {
            if (b.Resultado == ResultadoLimite && b.Habilitado && !b.Destrutivo) {
                existe = true;
            }
        }
        if (!existe) {
            falha("O prazo precisa de uma acao habilitada e nao destrutiva.");
        }
    }
    if (!ChavePreferencia.isEmpty()) {
        const bool informativa = Tipo == TTipoMensagem::tmAviso ||
                                 Tipo == TTipoMensagem::tmInformacao ||
                                 Tipo == TTipoMensagem::tmSucesso;
        // No button at all is accepted here; a single one must pass the next check, which wants an
        // enabled, non-destructive mrOk.
        if (!informativa || Botoes.size() > 1) {
            falha("Preferencia admite somente mensagens informativas.");
        }
        if (Botoes.size() == 1 &&
            (Botoes[0].Resultado != mrOk || Botoes[0].Destrutivo || !Botoes[0].Habilitado)) {
            falha("Preferencia exige acao Entendido.");
        }
    }
    for (qsizetype i = 0; i < Botoes.size(); ++i) {
        const TBotaoMensagem& b = Botoes[i];
        if (b.Texto.trimmed().isEmpty() || b.Resultado == 0) {
            falha("Botao precisa de texto e resultado.");
        }
        if ((b.Padrao || b.Cancelar) && !b.Habilitado) {
            falha("Botao padrao ou cancelar precisa estar habilitado.");
        }
        // Compares each button with the earlier ones only, which covers every pair once. Shortcut
        // 0 means none and may repeat; results may not, since the result is what tells the answers
        // apart.
        for (qsizetype j = 0; j < i; ++j) {
            if (b.Atalho != 0 && b.Atalho == Botoes[j].Atalho) {
                falha("Atalhos dos botoes precisam ser distintos.");
            }
            if (b.Resultado == Botoes[j].Resultado) {
                falha("Resultados dos botoes precisam ser distintos.");
            }
        }
    }
    int habilitados = 0;
    int padroes = 0;
    int cancelar = 0;
    for (const TBotaoMensagem& b : Botoes) {
        habilitados += b.Habilitado ? 1 : 0;
        padroes += b.Padrao ? 1 : 0;
        cancelar += b.Cancelar ? 1 : 0;
    }
    // An empty button list is valid; only a list whose buttons are all disabled is refused.
    if (!Botoes.isEmpty() && habilitados == 0) {
        falha("Ao menos uma acao deve estar habilitada.");
    }
    if (padroes > 1 || cancelar > 1) {
        falha("Somente um botao padrao e um cancelar sao permitidos.");
    }
}

// Title and description are always written, even when empty; the code, guidance and details add
// their separators only when filled. With all of them set, the reference follows the title
// directly and each later part comes after a blank line.
QString TMensagem::TextoDiagnostico() const {
    const QString crlf = QStringLiteral("\r\n");
    QString texto = Titulo;
    if (!Codigo.isEmpty()) {
        texto += crlf + QStringLiteral("Referencia: ") + Codigo;
    }
    texto += crlf + crlf + Descricao;
    if (!Orientacao.isEmpty()) {
        texto += crlf + crlf + Orientacao;
    }
    if (!Detalhes.isEmpty()) {
        texto += crlf + crlf + QStringLiteral("Detalhes:") + crlf + Detalhes;
    }
    return texto;
}

TConfirmacaoCritica TConfirmacaoCritica::Criar(const QString& titulo, const QString& descricao,
                                               const QString& acao) {
    TConfirmacaoCritica c;
    c.Titulo = titulo;
    c.Descricao = descricao;
    c.Acao = acao;
    return c;
}

}  // namespace framework
