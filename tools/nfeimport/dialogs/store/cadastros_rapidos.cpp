/*
 * Writes a department, section or brand and returns its new key. Each function first checks its
 * required fields, then hands Reservado a lambda that picks the next key and inserts the row.
 * Reservado runs it in a transaction that reserves the table and repeats the whole attempt on a
 * lock conflict.
 */
#include "tools/nfeimport/dialogs/store/cadastros_rapidos.h"

#include "platform/db/errors.h"
#include "platform/db/write_transaction.h"
#include "tools/nfeimport/datamodule/store/dtm_conexao.h"
#include "tools/nfeimport/note/store/utilitarios_banco.h"

#include <QThread>

namespace tools::nfeimport {

namespace {

// The pauses grow by 10 ms, so 19 of them add up to 1.9 seconds before the twentieth conflict is
// passed on to the caller.
constexpr int kTentativas = 20;

void Exigir(bool preenchido, const QString& rotulo) {
    if (!preenchido)
        throw platform::db::DbError(mensagens_dtm::kCampoObrigatorio.arg(rotulo));
}

// The key taken and the row written under the table's reservation; while another workstation
// holds it, the write waits a little and tries again.
template <typename F>
int Reservado(platform::db::Connection& conexao, const QString& tabela, F&& gravar) {
    for (int tentativa = 1;; ++tentativa) {
        // A new transaction for each attempt; the key is computed again inside it, as another
        // workstation may have taken the previous one.
        platform::db::WriteTransaction t(conexao, {tabela});
        try {
            t.Start();
            const int chave = gravar();
            t.Commit();
            return chave;
        } catch (const platform::db::LockConflictError&) {
            // Once a commit has been requested the row may already be written, and a retry could
            // insert it twice.
            if (t.CommitRequested() || tentativa >= kTentativas)
                throw;
            // Rolled back before the pause, so that nothing stays held while waiting.
            t.Rollback();
            QThread::msleep(10 * tentativa);
        }
    }
}

}  // namespace

int CadastrarDepartamento(platform::db::Connection& conexao, const QString& descricao) {
    Exigir(!descricao.trimmed().isEmpty(), QStringLiteral("Descrição"));
    return Reservado(conexao, QStringLiteral("TBDEPARTAMENTO"), [&] {
        // Read inside the reservation, since a key read before it could be taken before the
        // insert.
        const int chave = ProximaChave(conexao, QStringLiteral("DEP_IDDEPARTAMENTO"),
                                       QStringLiteral("TBDEPARTAMENTO"));
        conexao.ExecSQL(QStringLiteral("insert into TBDEPARTAMENTO (DEP_IDDEPARTAMENTO, "
                                       "DEP_DESCRICAO) values (?, ?)"),
                        {chave, descricao.trimmed()});
        return chave;
    });
}

int CadastrarSecao(platform::db::Connection& conexao, int departamento, const QString& descricao) {
    // Keys start at 1, so 0 stands for no department chosen.
    Exigir(departamento > 0, QStringLiteral("Departamento"));
    Exigir(!descricao.trimmed().isEmpty(), QStringLiteral("Descrição"));
    return Reservado(conexao, QStringLiteral("TBSECAO"), [&] {
        // Section numbers restart in each department.
        const int chave =
            ProximaChave(conexao, QStringLiteral("SEC_IDSECAO"), QStringLiteral("TBSECAO"),
                         QStringLiteral("SEC_IDDEPARTAMENTO = ?"), {departamento});
        conexao.ExecSQL(QStringLiteral("insert into TBSECAO (SEC_IDDEPARTAMENTO, SEC_IDSECAO, "
                                       "SEC_DESCRICAO) values (?, ?, ?)"),
                        {departamento, chave, descricao.trimmed()});
        return chave;
    });
}

int CadastrarMarca(platform::db::Connection& conexao, const QString& descricao) {
    Exigir(!descricao.trimmed().isEmpty(), QStringLiteral("Descrição"));
    return Reservado(conexao, QStringLiteral("TBMARCA"), [&] {
        const int chave =
            ProximaChave(conexao, QStringLiteral("MAR_IDMARCA"), QStringLiteral("TBMARCA"));
        conexao.ExecSQL(
            QStringLiteral("insert into TBMARCA (MAR_IDMARCA, MAR_DESCRICAO) values (?, ?)"),
            {chave, descricao.trimmed()});
        return chave;
    });
}

}  // namespace tools::nfeimport
