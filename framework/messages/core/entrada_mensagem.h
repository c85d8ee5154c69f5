#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

#include "framework/messages/core/tipos_mensagem.h"

namespace framework {

// An input prompt: kind, texts, limits and optional extra validation.
struct TEntradaMensagem {
    TTipoEntrada Tipo = TTipoEntrada::teTexto;
    QString Titulo;
    QString Instrucao;
    QString ValorInicial;
    bool Obrigatorio = false;
    std::int32_t TamanhoMinimo = 0;
    std::int32_t TamanhoMaximo = 0;
    std::int32_t CasasDecimais = 0;
    double Minimo = 0;
    double Maximo = 0;
    QStringList Opcoes;
    std::int32_t IndiceInicial = -1;
    // Extra validation of the text as typed: an error text, empty when valid.
    std::function<QString(const QString&)> ValidarTexto;

    static TEntradaMensagem Criar(TTipoEntrada tipo, const QString& titulo,
                                  const QString& instrucao);
    // Raises EArgumentException when the limits are inconsistent.
    void ValidarConfiguracao() const;
    // True when the text (and, for a choice, the index) is acceptable; otherwise false with
    // the message for the user in erro. Numbers and dates follow the regional formats.
    bool ValidarValor(const QString& texto, int indice, QString& erro) const;
};

}  // namespace framework
