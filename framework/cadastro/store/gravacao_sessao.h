#pragma once

#include "framework/cadastro/core/cadastro_operacao.h"
#include "framework/cadastro/core/mensagens_gravacao_sessao.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace platform::db {
class Connection;
class WriteTransaction;
}  // namespace platform::db

namespace framework {

// The steps of an editing session's save (a customer, a supplier, a carrier with its rows).
struct TEtapasGravacaoSessao {
    // Before the transaction: ends the edit and names the tables to reserve.
    std::function<QStringList()> Preparar;
    // Inside the transaction: the checks and the writes.
    std::function<void()> Escrever;
    // The stored data match the edit (read back inside the transaction, and again on a fresh
    // link when the commit's outcome is unknown).
    std::function<bool()> Conferir;
    // Commits (the sessions' tests cut the link here).
    std::function<void(platform::db::WriteTransaction&)> Confirmar;
    // After a confirmed commit: the edited rows become the stored ones.
    std::function<void()> Aceitar;
    // Always, last: gives the connection back.
    std::function<void()> Liberar;
    // The record's name for the conflict text (a row held or changed by another workstation).
    std::function<QString()> Registro;
};

struct TDesfechoGravacaoSessao {
    TConfirmacaoCadastro Estado = TConfirmacaoCadastro::ccRejeitada;
    QString Mensagem;
};

// Writes in one write transaction: Preparar, Escrever, Conferir (else "divergem"), then
// Confirmar. A failure before the commit rolls back and is reported (a row held or changed by
// another workstation with the one conflict text); one after the commit was
// requested leaves the outcome indeterminate, and a fresh link on the connection tells whether
// the data are there. A failure of Aceitar after a confirmed commit asks to reopen the record.
TDesfechoGravacaoSessao GravarSessaoEmTransacao(platform::db::Connection& Conexao,
                                                const TEtapasGravacaoSessao& Etapas);

}  // namespace framework
