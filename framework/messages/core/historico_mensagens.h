#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <cstdint>

#include "framework/messages/core/tipos_mensagem.h"

namespace framework {

// One entry of the message history.
struct TRegistroMensagem {
    QDateTime DataHora;
    TTipoMensagem Tipo = TTipoMensagem::tmAviso;
    QString Texto;  // as stored, after redaction
    TModalResult Resposta = 0;
    std::uint64_t DuracaoMs = 0;  // time the dialog was open; 0 for notifications
};

// The entries of the current login, oldest first, at most Limite of them.
class THistoricoMensagens {
public:
    THistoricoMensagens() = default;

    int Limite() const { return limite_; }
    // 0..10000, else EArgumentOutOfRangeException; a lower limit drops the oldest entries.
    void SetLimite(int limite);
    void Registrar(const TRegistroMensagem& registro);
    void Limpar() { itens_.clear(); }
    QList<TRegistroMensagem> Itens() const { return itens_; }

private:
    QList<TRegistroMensagem> itens_;
    int limite_ = 100;
};

}  // namespace framework
