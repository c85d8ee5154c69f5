#pragma once

#include <QList>
#include <QString>
#include <cstdint>

#include "framework/messages/core/tipos_mensagem.h"

namespace framework {

// Colour theme of the message windows; applied only when Ativo.
struct TTemaMensagem {
    bool Ativo = false;
    TColor Fundo = 0;
    TColor Texto = 0;
    TColor Botao = 0;
    TColor TextoBotao = 0;
    TColor Destrutivo = 0;
    TColor Foco = 0;
    QString Fonte;

    static TTemaMensagem Claro();
    static TTemaMensagem Escuro();
    bool operator==(const TTemaMensagem&) const = default;
};

// One button of a structured message.
struct TBotaoMensagem {
    QString Texto;
    TModalResult Resultado = 0;
    bool Padrao = false;
    bool Cancelar = false;
    bool Destrutivo = false;
    bool Habilitado = false;
    std::uint16_t Atalho = 0;  // virtual-key code chosen without modifiers; 0 = none
    bool ExibirIcone = false;
    TTipoMensagem Icone = TTipoMensagem::tmAviso;

    static TBotaoMensagem Criar(const QString& texto, TModalResult resultado, bool padrao,
                                bool cancelar);
};

// A structured message.
struct TMensagem {
    TTemaMensagem Tema;
    TTipoMensagem Tipo = TTipoMensagem::tmAviso;
    QString Titulo;
    QString Descricao;
    QString Orientacao;
    QString Detalhes;
    QString Codigo;
    bool PermitirCopiar = false;
    bool RegistrarNoHistorico = false;
    QList<TBotaoMensagem> Botoes;  // at most three
    std::int32_t SegundosLimite = 0;
    TModalResult ResultadoLimite = 0;
    QString ChavePreferencia;

    static TMensagem Criar(TTipoMensagem tipo, const QString& titulo, const QString& descricao);
    void AdicionarBotao(const TBotaoMensagem& botao) { Botoes.append(botao); }
    // Raises EArgumentException with the first rule the record breaks.
    void Validar() const;
    // The text of the message for the history and for support.
    QString TextoDiagnostico() const;
};

// A confirmation of a destructive action.
struct TConfirmacaoCritica {
    QString Titulo;
    QString Descricao;
    QString Acao;                // caption of the destructive button
    QString PalavraConfirmacao;  // word that must be typed; empty = none
    bool ExigirJustificativa = false;

    static TConfirmacaoCritica Criar(const QString& titulo, const QString& descricao,
                                     const QString& acao);
};

}  // namespace framework
