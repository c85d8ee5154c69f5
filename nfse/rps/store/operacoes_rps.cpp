/*
 * Copies and deletes an RPS through one wrapper that owns the transaction, the outcome and the
 * closing of the connection, and reads the stored XML outside that wrapper. Copy and delete pass a
 * lambda that either returns the RPS code or throws, and the throw is what gets the work rolled
 * back. The XML reader reports no such outcome: its refusals and errors go to the caller as
 * exceptions.
 */
#include "nfse/rps/store/operacoes_rps.h"

#include "nfse/rps/store/fechamento_conexao.h"
#include "nfse/rps/store/rtc_rps.h"
#include "platform/base/gravacao_substituta.h"
#include "platform/base/recusa.h"
#include "platform/db/connection.h"
#include "platform/db/errors.h"
#include "platform/db/write_transaction.h"

#include <QFile>
#include <QFileInfo>
#include <QVariant>
#include <stdexcept>

namespace nfse {

namespace msg = mensagens_operacoes_rps;
using platform::base::ERecusa;
using platform::db::Connection;

TResultadoGravacaoRPS ExecutarOperacaoRPS(Connection& AConexao,
                                          const std::function<int()>& AOperacao) {
    TResultadoGravacaoRPS r;
    {
        platform::db::WriteTransaction transacao(AConexao);
        // Divides the failures: while false, the error came from Start or the operation; once
        // true, the commit was under way and its effect is unknown.
        bool retornou = false;
        try {
            transacao.Start();
            // Assigned before the commit, so an undetermined result still carries the code to look
            // up.
            r.Codigo = AOperacao();
            retornou = true;
            transacao.Commit();
            r.Estado = TEstadoGravacaoRPS::rpsConfirmado;
        } catch (const std::exception& e) {
            r.Mensagem = platform::db::ErrorText(e);
            // Held by another session: refused at once, nothing changed ("nowait").
            if (!retornou && dynamic_cast<const platform::db::LockConflictError*>(&e))
                r.Mensagem = msg::kRPSEmUso;
            // Nothing here assigns rpsRejeitado: it is the state r starts with and keeps when
            // neither condition holds.
            if (retornou || transacao.OutcomeOf(e) == platform::db::WriteOutcome::Indeterminate)
                r.Estado = TEstadoGravacaoRPS::rpsIndeterminado;
            // The rollback has its own handler because it can throw too; its text is added to the
            // first error instead of replacing it.
            try {
                if (AConexao.InTransaction())
                    AConexao.Rollback();
            } catch (const std::exception& falha) {
                r.Estado = TEstadoGravacaoRPS::rpsIndeterminado;
                r.Mensagem += msg::kFalhaRollback + platform::db::ErrorText(falha);
            }
            // Comes last so that it also covers a state changed by the failed rollback. The text
            // then reads warning, first error, rollback error.
            if (r.Estado == TEstadoGravacaoRPS::rpsIndeterminado)
                r.Mensagem = msg::kResultadoIncerto + r.Mensagem;
        }
    }
    try {
        AConexao.Close();
    } catch (const std::exception& e) {
        // The trim removes the leading space of the fixed text when there was no earlier message.
        r.Mensagem =
            (r.Mensagem + msg::kFalhaLiberarConexao + platform::db::ErrorText(e)).trimmed();
    }
    return r;
}

TResultadoGravacaoRPS ClonarRPSNFSe(Connection& AConexao, int AOrigem, int AUsuario) {
    return ExecutarOperacaoRPS(AConexao, [&]() {
        const int copia =
            AConexao
                .ExecScalar(
                    QStringLiteral("select ID_COPIA from PR_NFSE_CRIAR_CLONE(:ORIGEM, :USUARIO)"),
                    {AOrigem, AUsuario})
                .toInt();
        // Runs before the commit, so a recalculation that throws takes the new copy back with it.
        RecalcularRTCDaCopia(AConexao, copia);
        return copia;
    });
}

TResultadoGravacaoRPS ExcluirRPSNFSe(Connection& AConexao, int ACodigo) {
    return ExecutarOperacaoRPS(AConexao, [&]() {
        // A reserved RPS is kept: the service may hold its NFS-e, whose only local record
        // this row is.
        const int excluidos = AConexao.ExecSQL(
            QStringLiteral("delete from TB_RPS where ID_RPS = :CODIGO and ID_NFSE is null and "
                           "DTHR_CANCELAMENTO is null and NFSE_ENVIO_PENDENTE is null"),
            {ACodigo});
        if (excluidos == 1)
            return ACodigo;
        // Asked only when nothing was deleted, to choose the reason. A row found here is held by
        // its pending send alone; one with an NFS-e, a cancelled one and a missing one all give
        // null and so kRPSMudou.
        const bool reservado =
            !AConexao
                 .ExecScalar(
                     QStringLiteral("select ID_RPS from TB_RPS where ID_RPS = :CODIGO and ID_NFSE "
                                    "is null and DTHR_CANCELAMENTO is null and NFSE_ENVIO_PENDENTE "
                                    "is not null"),
                     {ACodigo})
                 .isNull();
        throw ERecusa(reservado ? msg::kEnvioPendente : msg::kRPSMudou);
    });
}

QString LerXMLNFSe(Connection& AConexao, int ACodigo, const QString& AArquivo) {
    const TFechamentoConexao fechar(AConexao);
    // The bytes as stored in the UTF8 column, whatever the connection's character set.
    const QVariant armazenado = AConexao.ExecScalar(
        QStringLiteral(
            "select cast(XML_NFSE as blob sub_type binary) from TB_RPS where ID_RPS = :CODIGO"),
        {ACodigo});
    const QByteArray bytes = armazenado.toByteArray();
    const QString texto = QString::fromUtf8(bytes);
    // A null column, a missing row and mere blanks are refused alike, before the file is touched.
    if (armazenado.isNull() || texto.trimmed().isEmpty())
        throw ERecusa(msg::kSemXML);
    if (!AArquivo.isEmpty()) {
        // suffix() leaves out the dot, so "nota.xml" gives "xml" and the temporary name gets
        // ".xml".
        const QString sufixo = QFileInfo(AArquivo).suffix();
        platform::base::GravarSubstituindo(
            AArquivo,
            platform::base::NomeTemporarioAoLado(
                AArquivo, sufixo.isEmpty() ? QString() : QStringLiteral(".") + sufixo),
            [&bytes](const QString& caminho) {
                // Writes the bytes and not texto, since decoding and encoding again would alter
                // any invalid UTF-8. A short write counts as a failure.
                QFile f(caminho);
                if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
                    f.write(bytes) != bytes.size())
                    throw std::runtime_error(f.errorString().toStdString());
            });
    }
    return texto;
}

}  // namespace nfse
