/*
 * Reads, lists, writes and imports cash-book entries over one shared connection. Every write
 * passes its steps to a common transaction runner, which commits, turns an exception into an
 * outcome and a message, and closes the connection. Reads instead let their exceptions through
 * after closing it. The steps refuse by throwing DbError, so nothing after the refusal runs and
 * the transaction is rolled back. The period kept in the object is what a plain reload of the list
 * uses.
 */
#include "finance/cashbook/store/repositorio_lancamentos_caixa.h"

#include "finance/cashbook/store/inserir_lancamento_caixa.h"
#include "platform/db/errors.h"

#include <memory>

namespace finance {

using framework::TAcaoCadastroSimples;
using framework::TConfirmacaoCadastro;

namespace {

// Reads the same six fields that LancamentosCaixaIguais compares. The text ends in its where
// clause so that " with lock" can be appended.
const QString kSelecaoLancamento = QStringLiteral(
    "select CXA_IDCAIXA, CXA_TIPO, CXA_IDNATLANCAMENTO, CXA_DTEMISSAO, CXA_VALOR, CXA_HISTORICO\r\n"
    "from TBCAIXA where CXA_IDCAIXA = :CODIGO");

bool DataInformada(const QDateTime& d) {
    return d.isValid() && d.date().isValid();
}

// The day after the date at 00:00: the open end of a period of whole days on a timestamp.
QDateTime DiaSeguinte(const QDateTime& d) {
    return QDateTime(d.date().addDays(1), QTime(0, 0));
}

}  // namespace

// The query is left open on its first row for the caller to read. For credits the first sort key
// is the same empty text on each row, so they come by description alone.
void AbrirNaturezasCaixa(platform::db::Query& Consulta, const QString& Tipo) {
    Consulta.Close();
    Consulta.SetSQL(QStringLiteral(
        "select NTL_IDNATLANCAMENTO, NTL_DESCRICAO\r\nfrom TBNATLANCAMENTO where NTL_TIPO = "
        ":TIPO\r\norder by case when NTL_TIPO = 'D' then NTL_TIPO_DESPESA else '' end, "
        "NTL_DESCRICAO"));
    Consulta.ParamByName("TIPO").SetAsString(Tipo);
    Consulta.Open();
}

TRepositorioLancamentosCaixa::TRepositorioLancamentosCaixa(platform::db::Connection& Conexao)
    : FConexao(Conexao) {
    // A reconnect would start a session without the running transaction and its row lock, so a
    // lost link has to surface as an error.
    FConexao.SetAutoReconnect(false);
    FConexao.SetDefaultTransactionOptions(platform::db::WriteTransaction::Options({}));
    const QDateTime hoje(QDate::currentDate(), QTime(0, 0));
    DefinirPeriodo(hoje, hoje);
}

void TRepositorioLancamentosCaixa::DefinirPeriodo(const QDateTime& Inicio, const QDateTime& Fim) {
    // Both dates are checked before either is stored, so a refused period leaves the old pair
    // whole.
    if (!DataInformada(Inicio) || !DataInformada(Fim) || Fim.date() < Inicio.date())
        throw platform::db::DbError(mensagens_caixa::kPeriodoInvalido);
    FInicio = Inicio;
    FFim = Fim;
}

QString TRepositorioLancamentosCaixa::Titulo() const {
    return QStringLiteral("Caixa");
}

void TRepositorioLancamentosCaixa::FecharConexao() {
    try {
        FConexao.Close();
    } catch (...) {
        // The operation's own outcome is what the caller reports.
    }
}

// A missing row gives a default entry with code 0 instead of an exception. With ComBloqueio the
// row stays locked until the transaction ends, so that call belongs inside Transacao.
TLancamentoCaixa TRepositorioLancamentosCaixa::LerLancamento(std::int64_t Codigo,
                                                             bool ComBloqueio) {
    platform::db::Query q(FConexao);
    q.SetSQL(ComBloqueio ? kSelecaoLancamento + QStringLiteral(" with lock") : kSelecaoLancamento);
    q.ParamByName("CODIGO").SetAsInteger(Codigo);
    q.Open();
    TLancamentoCaixa l;
    if (!q.Eof()) {
        l.Codigo = q.FieldByName("CXA_IDCAIXA").AsLargeInt();
        l.Tipo = q.FieldByName("CXA_TIPO").AsString();
        l.Natureza = q.FieldByName("CXA_IDNATLANCAMENTO").AsInteger();
        const QDate d = q.FieldByName("CXA_DTEMISSAO").AsDate();
        // The date gets the time 00:00, so two reads of an unchanged row compare equal; a null
        // date leaves Emissao invalid.
        if (d.isValid())
            l.Emissao = QDateTime(d, QTime(0, 0));
        l.Valor = q.FieldByName("CXA_VALOR").AsCurrency();
        l.Historico = q.FieldByName("CXA_HISTORICO").AsString();
    }
    q.Close();
    return l;
}

TLancamentoCaixa TRepositorioLancamentosCaixa::LerParaAlteracao(
    const framework::TLinhaCadastro& Linha) {
    TLancamentoCaixa l;
    try {
        l = LerLancamento(Linha.Valor(QStringLiteral("CXA_IDCAIXA")).toLongLong(), false);
    } catch (...) {
        // A failure to close is swallowed here, so the rethrow below carries the error of the
        // read.
        FecharConexao();
        throw;
    }
    FConexao.Close();
    return l;
}

void TRepositorioLancamentosCaixa::Carregar(platform::db::MemoryTable& Destino) {
    CarregarNoPeriodo(Destino, FInicio, FFim);
}

void TRepositorioLancamentosCaixa::CarregarNoPeriodo(platform::db::MemoryTable& Destino,
                                                     const QDateTime& Inicio,
                                                     const QDateTime& Fim) {
    if (!DataInformada(Inicio) || !DataInformada(Fim) || Inicio > Fim)
        throw platform::db::DbError(mensagens_caixa::kPeriodoInvalido);
    try {
        platform::db::Query q(FConexao);
        q.SetSQL(QStringLiteral(
            "select cast(CXA_IDCAIXA as varchar(20)) as CODIGO, CXA_HISTORICO as DESCRICAO,\r\n"
            "       CXA_IDCAIXA, CXA_TIPO, CXA_NATDESCRICAO, CXA_DTEMISSAO, CXA_DTCADASTRO, "
            "CXA_VALOR\r\n"
            "from VWCAIXA\r\n"
            "where CXA_DTEMISSAO between :INICIO and :FIM\r\n"
            "order by CXA_DTEMISSAO, CXA_IDCAIXA"));
        q.ParamByName("INICIO").SetAsDate(Inicio.date());
        q.ParamByName("FIM").SetAsDate(Fim.date());
        q.Open();
        // The old list is closed only after the new query has opened, so a failing query leaves it
        // as it was.
        Destino.Close();
        Destino.CopyFrom(q);
        q.Close();
    } catch (...) {
        FecharConexao();
        throw;
    }
    FConexao.Close();
    // The period changes only after a successful load, so it keeps matching the list on display.
    DefinirPeriodo(Inicio, Fim);
}

bool TRepositorioLancamentosCaixa::Selecionar(platform::db::MemoryTable& Destino,
                                              const TLancamentoCaixa& Dados) {
    return Destino.Locate({QStringLiteral("CXA_IDCAIXA")}, {QVariant::fromValue(Dados.Codigo)});
}

void TRepositorioLancamentosCaixa::Confirmar(platform::db::WriteTransaction& Transacao) {
    Transacao.Commit();
}

// Passo does its work through FConexao and throws to refuse. Its queries should be local to it, so
// that they are gone before the commit and the closing of the connection.
template <class F>
TConfirmacaoCadastro TRepositorioLancamentosCaixa::Transacao(QString& Mensagem, F&& Passo) {
    Mensagem.clear();
    TConfirmacaoCadastro resultado = TConfirmacaoCadastro::ccConfirmada;
    {
        // The inner block destroys the transaction object before the connection is closed below.
        platform::db::WriteTransaction transacao(FConexao);
        try {
            transacao.Start();
            Passo();
            Confirmar(transacao);
        } catch (const std::exception& e) {
            // An indeterminate outcome means the data may or may not be stored, so the message
            // asks the user to check before repeating. Other failures are rolled back and reported
            // as refused.
            if (transacao.OutcomeOf(e) == platform::db::WriteOutcome::Indeterminate) {
                Mensagem = mensagens_caixa::kNaoConfirmou + platform::db::ErrorText(e);
                resultado = TConfirmacaoCadastro::ccIndeterminada;
            } else {
                Mensagem = platform::db::ErrorText(e);
                resultado = TConfirmacaoCadastro::ccRejeitada;
                transacao.Rollback();
            }
        }
    }
    FecharConexao();
    return resultado;
}

TConfirmacaoCadastro TRepositorioLancamentosCaixa::Gravar(TAcaoCadastroSimples Acao,
                                                          const TLancamentoCaixa& Original,
                                                          TLancamentoCaixa& Dados,
                                                          QString& Mensagem) {
    // The step works on a copy, so a refused write leaves the caller's entry as it was.
    TLancamentoCaixa resultado = Dados;
    const TConfirmacaoCadastro r = Transacao(Mensagem, [&] {
        if (Acao == TAcaoCadastroSimples::csIncluir) {
            resultado.Codigo = InserirLancamentoCaixaComOrigem(
                FConexao, Dados, QStringLiteral("MANUAL"), QVariant());
            return;
        }
        // The lock keeps other sessions from changing the row between this comparison and the
        // statement below. A row deleted meanwhile is read with code 0 and so differs from the
        // version opened.
        const TLancamentoCaixa atual = LerLancamento(Original.Codigo, true);
        if (!LancamentosCaixaIguais(atual, Original))
            throw platform::db::DbError(mensagens_caixa::kAlterado);
        platform::db::Query q(FConexao);
        if (Acao == TAcaoCadastroSimples::csEditar) {
            q.SetSQL(QStringLiteral(
                "update TBCAIXA set CXA_TIPO = :TIPO, CXA_IDNATLANCAMENTO = :NATUREZA,\r\n"
                "  CXA_DTEMISSAO = :EMISSAO, CXA_VALOR = :VALOR, CXA_HISTORICO = :HISTORICO\r\n"
                "where CXA_IDCAIXA = :CODIGO"));
            q.ParamByName("TIPO").SetAsString(Dados.Tipo);
            q.ParamByName("NATUREZA").SetAsInteger(Dados.Natureza);
            q.ParamByName("EMISSAO").SetAsDate(Dados.Emissao.date());
            q.ParamByName("VALOR").SetAsCurrency(Dados.Valor);
            q.ParamByName("HISTORICO").SetAsString(Dados.Historico);
        } else {
            q.SetSQL(QStringLiteral("delete from TBCAIXA where CXA_IDCAIXA = :CODIGO"));
        }
        // Both statements name the key parameter CODIGO, so it is set once here, from the version
        // opened and not from the edited data.
        q.ParamByName("CODIGO").SetAsInteger(Original.Codigo);
        q.ExecSQL();
        if (q.RowsAffected() != 1)
            throw platform::db::DbError(mensagens_caixa::kNaoLocalizado);
        resultado.Codigo = Original.Codigo;
    });
    // An indeterminate write also hands back the code, since the row may exist.
    if (r != TConfirmacaoCadastro::ccRejeitada)
        Dados.Codigo = resultado.Codigo;
    return r;
}

TConfirmacaoCadastro TRepositorioLancamentosCaixa::Importar(const QDateTime& Inicio,
                                                            const QDateTime& Fim,
                                                            TLancamentoCaixa& Dados,
                                                            QString& Mensagem) {
    TLancamentoCaixa resultado = Dados;
    const TConfirmacaoCadastro r = Transacao(Mensagem, [&] {
        platform::db::Query q(FConexao);
        // The whole days of the period as a half-open range on the emission moment, so the
        // index on it serves the sum.
        q.SetSQL(
            QStringLiteral("select sum(CUF_VLRTOTAL) from VW_CUPOMFISCAL\r\n"
                           "where CUF_DTEMISSAO >= :INICIO and CUF_DTEMISSAO < :FIM\r\n"
                           "  and CUF_CANCELADO = 'N'"));
        // For 10/03 to 12/03 the bounds are 10/03 00:00 and 13/03 00:00, the second excluded, so a
        // coupon of 12/03 23:59 counts.
        q.ParamByName("INICIO").SetAsDateTime(QDateTime(Inicio.date(), QTime(0, 0)));
        q.ParamByName("FIM").SetAsDateTime(DiaSeguinte(Fim));
        q.Open();
        resultado.Valor = q.Eof() ? platform::base::Currency() : q.Fields(0).AsCurrency();
        q.Close();
        // A sum of zero or less is refused by throwing, before any entry is inserted.
        if (resultado.Valor <= platform::base::Currency())
            throw platform::db::DbError(mensagens_importacao_nfce::kSemLancamentos);
        // The sum and the insert share one transaction, and the entry passed is the copy that
        // already holds the sum.
        resultado.Codigo = InserirLancamentoCaixa(FConexao, resultado, QStringLiteral("ECF"),
                                                  QString(QLatin1String("")));
    });
    if (r != TConfirmacaoCadastro::ccRejeitada) {
        Dados.Valor = resultado.Valor;
        Dados.Codigo = resultado.Codigo;
    }
    return r;
}

}  // namespace finance
