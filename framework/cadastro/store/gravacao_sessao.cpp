/*
 * Runs the steps of an editing session's save in one write transaction and turns their failures
 * into a state and a message. The outcome starts as ccRejeitada, becomes ccConfirmada once
 * Confirmar returns and ccIndeterminada when Confirmar throws. Escrever, Conferir and Confirmar
 * are called without a check and have to be set; the other steps may be left empty.
 */
#include "framework/cadastro/store/gravacao_sessao.h"

#include "framework/cadastro/store/conflito_gravacao.h"
#include "platform/db/connection.h"
#include "platform/db/errors.h"
#include "platform/db/write_transaction.h"

#include <memory>

namespace framework {

using namespace mensagens_gravacao_sessao;
using platform::db::DbError;
using platform::db::ErrorText;
using platform::db::WriteTransaction;

TDesfechoGravacaoSessao GravarSessaoEmTransacao(platform::db::Connection& Conexao,
                                                const TEtapasGravacaoSessao& Etapas) {
    TDesfechoGravacaoSessao desfecho;
    bool commitIniciado = false;
    {
        // Declared outside the try so that the catch can roll back, and inside this block so that
        // the transaction is destroyed before Liberar gives the connection back.
        std::unique_ptr<WriteTransaction> tx;
        try {
            const QStringList reservadas = Etapas.Preparar ? Etapas.Preparar() : QStringList();
            tx = std::make_unique<WriteTransaction>(Conexao, reservadas);
            tx->Start();
            Etapas.Escrever();
            if (!Etapas.Conferir())
                throw DbError(kDivergem);
            // Set before the call, not after it: a Confirmar that throws may already have
            // committed, so from here on a failure can't be reported as a plain rejection.
            commitIniciado = true;
            Etapas.Confirmar(*tx);
            desfecho.Estado = TConfirmacaoCadastro::ccConfirmada;
            // Caught here because the outer catch would see commitIniciado and turn a confirmed
            // save into an indeterminate one.
            try {
                if (Etapas.Aceitar)
                    Etapas.Aceitar();
            } catch (const std::exception& e) {
                desfecho.Mensagem = kConfirmadaReabra + ErrorText(e);
            }
        } catch (const std::exception& e) {
            desfecho.Mensagem = ErrorText(e);
            if (!commitIniciado && ConflitoDeGravacao(e))
                desfecho.Mensagem =
                    MensagemConflitoGravacao(Etapas.Registro ? Etapas.Registro() : QString());
            if (commitIniciado) {
                desfecho.Estado = TConfirmacaoCadastro::ccIndeterminada;
                desfecho.Mensagem = kIndeterminada + desfecho.Mensagem;
            }
            // Null when Preparar or the construction of the transaction failed; there is nothing
            // to roll back then.
            if (tx) {
                const QString falha = tx->Rollback();
                if (!falha.isEmpty())
                    desfecho.Mensagem += kFalhaEncerrar + falha;
            }
            if (commitIniciado) {
                // A fresh link and a read outside any transaction tell whether the data of the
                // operation are in the database now.
                try {
                    Conexao.Close();
                    Conexao.Open();
                    // A match only adds to the message: Estado stays ccIndeterminada whatever this
                    // read finds.
                    if (Etapas.Conferir())
                        desfecho.Mensagem += kCoincidem;
                } catch (const std::exception& c) {
                    desfecho.Mensagem += kFalhaConsultar + ErrorText(c);
                }
            }
        }
    }
    try {
        if (Etapas.Liberar)
            Etapas.Liberar();
    } catch (const std::exception& e) {
        desfecho.Mensagem = (desfecho.Mensagem + kFalhaLiberar + ErrorText(e)).trimmed();
    }
    return desfecho;
}

}  // namespace framework
