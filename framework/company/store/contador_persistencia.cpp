/*
 * Loads and saves the accountant's single row, using a fresh connection for each call. Both paths
 * read through Ler; the save reads again inside its transaction, compares the result with what the
 * caller first read, and then updates or inserts. Failures inside the save's try block come back
 * as a TConfirmacaoCadastro and a message instead of an exception.
 */
#include "framework/company/store/contador_persistencia.h"

#include "framework/startup/store/dtm_conn.h"
#include "platform/db/connection.h"
#include "platform/db/errors.h"
#include "platform/db/query.h"
#include "platform/db/write_transaction.h"

#include <QStringList>

namespace framework {

namespace {

constexpr int kCodigoContador = 1;

// The closing line break separates the list from the "from" that Ler appends. Each name that
// ColunaContador returns has to be selected here, as Ler looks fields up by it.
const QString kSelecao = QStringLiteral(
    "select NOME, CPF, CNPJ, CRC, ENDERECO, NUMERO, COMPLEMENTO, BAIRRO, CIDADE, UF, CEP, "
    "FONE, FAX, EMAIL\r\n");

// With bloquear, Firebird holds the row locked until the transaction ends, so Gravar starts its
// transaction before calling this.
TRegistroContador Ler(platform::db::Connection& conexao, bool bloquear) {
    platform::db::Query q(conexao);
    q.Open(kSelecao + QStringLiteral("from TB_CONTADOR where ID_CONTADOR = :CODIGO") +
               (bloquear ? QStringLiteral(" with lock") : QString()),
           {kCodigoContador});
    TRegistroContador r;
    r.Existe = !q.Eof();
    if (r.Existe) {
        // Relies on TCampoContador running from 0 without gaps up to kCamposContador - 1.
        for (int i = 0; i < kCamposContador; ++i) {
            const auto c = static_cast<TCampoContador>(i);
            r.Dados[c] = q.FieldByName(ColunaContador(c)).AsString();
        }
    }
    q.Close();
    return r;
}

}  // namespace

TRegistroContador TContadorPersistenciaFireDAC::Carregar() {
    auto conexao = CriarConexaoFireDAC();
    TRegistroContador r = Ler(*conexao, false);
    conexao->Close();
    return r;
}

TConfirmacaoCadastro TContadorPersistenciaFireDAC::Gravar(const TRegistroContador& Original,
                                                          const TDadosContador& Dados,
                                                          QString& Mensagem) {
    Mensagem.clear();
    auto conexao = CriarConexaoTransacional();
    platform::db::WriteTransaction transacao(*conexao);
    try {
        transacao.Start();
        const TRegistroContador atual = Ler(*conexao, true);
        // Existe takes part in the comparison, so a row inserted since the caller saw none is also
        // refused.
        if (!(atual == Original)) {
            transacao.Rollback();
            Mensagem = QStringLiteral(
                "O cadastro do contador foi alterado em outra sessão. Reabra a tela antes de "
                "gravar.");
            return TConfirmacaoCadastro::ccRejeitada;
        }
        QStringList colunas;
        QVariantList valores;
        for (int i = 0; i < kCamposContador; ++i) {
            const auto c = static_cast<TCampoContador>(i);
            colunas << ColunaContador(c);
            valores << Dados[c];
        }
        // The key goes last because :CODIGO is the last parameter of both statements; the other
        // values follow the order of colunas.
        valores << kCodigoContador;
        QString sql;
        if (atual.Existe) {
            QStringList atribuicoes;
            for (const QString& c : colunas) {
                atribuicoes << c + QStringLiteral(" = :") + c;
            }
            sql = QStringLiteral("update TB_CONTADOR set ") + atribuicoes.join(", ") +
                  QStringLiteral(" where ID_CONTADOR = :CODIGO");
        } else {
            sql = QStringLiteral("insert into TB_CONTADOR (") + colunas.join(", ") +
                  QStringLiteral(", ID_CONTADOR) values (:") + colunas.join(", :") +
                  QStringLiteral(", :CODIGO)");
        }
        // Any count other than one row is treated as a failure and thrown to the handler below,
        // which rolls back.
        if (conexao->ExecSQL(sql, valores) != 1) {
            throw platform::db::DbError(QStringLiteral("O cadastro do contador não foi gravado."));
        }
        transacao.Commit();
    } catch (const std::exception& e) {
        // Tested before the rollback: when the commit's outcome is unknown the data may already be
        // stored, so reporting a rejection could be false.
        if (transacao.OutcomeOf(e) == platform::db::WriteOutcome::Indeterminate) {
            Mensagem = QStringLiteral(
                "Não foi possível confirmar a gravação. Reabra a tela e confira os dados do "
                "contador.");
            return TConfirmacaoCadastro::ccIndeterminada;
        }
        // A failed rollback does not replace the original error; its text is appended.
        const QString erroReversao = transacao.Rollback();
        Mensagem = platform::db::ErrorText(e);
        if (!erroReversao.isEmpty()) {
            Mensagem += QStringLiteral(" ") + erroReversao;
        }
        return TConfirmacaoCadastro::ccRejeitada;
    }
    return TConfirmacaoCadastro::ccConfirmada;
}

}  // namespace framework
