#include "banking/boletos/store/operacoes_retorno_firedac.h"

#include <QStringList>

#include "framework/messages/core/tipos_mensagem.h"
#include "platform/db/connection.h"
#include "platform/db/errors.h"
#include "platform/db/query.h"
#include "platform/db/write_transaction.h"

namespace banking {

namespace {

const QString kSqlConsultaTitulo =
    QStringList{
        QStringLiteral("select R.REC_IDCLIENTE, R.REC_SITUACAO, C.CLI_RAZAOSOCIAL"),
        QStringLiteral("from TBCONTAR R join TBCLIENTE C on C.CLI_IDCLIENTE = R.REC_IDCLIENTE"),
        QStringLiteral("where R.REC_IDRECEBER = :Codigo"),
    }
        .join(QStringLiteral("\r\n"));

// The open balance of the row as it is when the statement runs; what was paid above it is
// the interest charged, what is missing the discount given, so that the settled total
// (balance + interest - discount) is the amount paid.
const QString kSqlBaixa =
    QStringList{
        QStringLiteral("update TBCONTAR set REC_SITUACAO = 'L', REC_DTQUITACAO = :Quitacao, "
                       "REC_DTRECEBIMENTO = :Recebimento,"),
        QStringLiteral("  REC_USUARIO_LIQUIDACAO = :Usuario, REC_DESPESA_COBRANCA = :Despesa, "
                       "REC_IDBANCOPAGTO = :Banco,"),
        QStringLiteral("  REC_TPJURO = 'V', REC_TPDESCONTO = 'V',"),
        QStringLiteral(
            "  REC_VLRJURO = maxvalue(cast(:Pago as numeric(18,4)) - (coalesce(REC_VALOR, "
            "0) - coalesce(REC_VALOR_AMORTIZADO, 0) - coalesce(REC_VALOR_RESTANTE, 0)), 0),"),
        QStringLiteral("  REC_VLRDESCONTO = maxvalue((coalesce(REC_VALOR, 0) - "
                       "coalesce(REC_VALOR_AMORTIZADO, 0) - coalesce(REC_VALOR_RESTANTE, 0)) - "
                       "cast(:Pago as numeric(18,4)), 0)"),
        QStringLiteral("where REC_IDRECEBER = :Codigo and REC_SITUACAO = 'A'"),
    }
        .join(QStringLiteral("\r\n"));

}  // namespace

framework::TConsultaComConexao PrepararConsultaTituloRetorno(const QString& Definicao) {
    framework::TConsultaComConexao consulta(framework::CriarConexaoFireDAC(Definicao));
    consulta.Conexao().Open();
    consulta->SetSQL(kSqlConsultaTitulo);
    consulta->Prepare();
    return consulta;
}

void BaixarTitulosRetorno(const QVector<TBaixaRetornoBoleto>& Baixas, const QString& Usuario,
                          const QString& Definicao) {
    auto conexao = framework::CriarConexaoTransacional(Definicao);
    platform::db::WriteTransaction transacao(*conexao);
    try {
        conexao->Open();
        transacao.Start();
        platform::db::Query baixa(*conexao);
        baixa.SetSQL(kSqlBaixa);
        baixa.Prepare();
        for (const TBaixaRetornoBoleto& b : Baixas) {
            if (b.Codigo < 1 || !(b.DataCredito > 0)) {
                throw framework::EArgumentException(kMsgRetornoInvalido);
            }
            const QDateTime credito = platform::base::TDateTimeToDateTime(b.DataCredito);
            baixa.ParamByName(QStringLiteral("Quitacao")).SetAsDateTime(credito);
            baixa.ParamByName(QStringLiteral("Recebimento")).SetAsDate(credito.date());
            baixa.ParamByName(QStringLiteral("Usuario")).SetAsString(Usuario);
            baixa.ParamByName(QStringLiteral("Despesa")).SetAsCurrency(b.Despesa);
            baixa.ParamByName(QStringLiteral("Banco")).SetAsInteger(b.Banco);
            baixa.ParamByName(QStringLiteral("Pago")).SetAsCurrency(b.ValorPago);
            baixa.ParamByName(QStringLiteral("Codigo")).SetAsInteger(b.Codigo);
            // Another workstation's change not yet committed (a settlement, an edit) conflicts
            // at once with the no-wait update: what it changes cannot be seen, and the title
            // is still open until it commits, so the user is asked to try again. Once a
            // settlement elsewhere is committed the row is no longer open.
            try {
                baixa.ExecSQL();
            } catch (const platform::db::LockConflictError&) {
                throw EBaixaRetornoBoleto(kMsgTituloEmAlteracao.arg(b.Codigo));
            }
            if (baixa.RowsAffected() != 1) {
                throw EBaixaRetornoBoleto(kMsgTituloDeixouDeEstarEmAberto.arg(b.Codigo));
            }
        }
    } catch (...) {
        transacao.Rollback();
        throw;
    }
    try {
        transacao.Commit();
    } catch (const std::exception& e) {
        throw EBaixaRetornoIndeterminada(
            kMsgBaixaRetornoIndeterminada.arg(platform::db::ErrorText(e)));
    }
}

}  // namespace banking
