/*
 * Saves, loads, finds and deletes card entries in TBCARTAOCONTROLE, and changes or removes one
 * only while its situation is 'A'. A save starts in GravarControleCartao, which refuses a draft
 * with required fields empty, and goes on to the Gravar of the persistence interface. The database
 * version of Gravar hands two SQL texts and a set of callbacks to GravarLancamentoNumaTransacao.
 * Its commit passes through Confirmar, which first runs an optional step kept for the whole
 * process. The loading functions fill a table owned by the caller.
 */
#include "finance/cards/store/controle_cartao.h"

#include "finance/receivables/store/consulta_titulos.h"
#include "finance/receivables/store/gravacao_lancamento.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "framework/startup/store/definicao_conexao.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/db/errors.h"
#include "platform/db/query.h"
#include "platform/db/write_transaction.h"

namespace finance {

using platform::db::DbError;
using platform::db::Query;

namespace {

// A draft uses 0 for no card or no customer; an empty QVariant stores that as null instead of as
// an id 0.
QVariant InteiroOuNulo(int Valor) {
    return Valor == 0 ? QVariant() : QVariant(Valor);
}

QVariant DataOuNula(const QDate& Data) {
    return Data.isValid() ? QVariant(Data) : QVariant();
}

// The static lives inside the function, so it is built on the first call and shared by the whole
// process. The reference lets the setter replace it in place.
std::function<void()>& PassoAntesDeConfirmar() {
    static std::function<void()> passo;
    return passo;
}

}  // namespace

void DefinirAntesDeConfirmarCartao(std::function<void()> Passo) {
    PassoAntesDeConfirmar() = std::move(Passo);
}

void AntesDeConfirmarCartao() {
    // The step is copied before it runs, so it may replace or clear itself through
    // DefinirAntesDeConfirmarCartao while running. An empty function tests false and is skipped,
    // since calling it would throw std::bad_function_call.
    if (const std::function<void()> passo = PassoAntesDeConfirmar())
        passo();
}

TRascunhoControleCartao NovoRascunhoControleCartao() {
    return TRascunhoControleCartao{};
}

// Texts count as missing when they hold only spaces. The hour is judged by HoraInformada alone,
// not by the value in Hora. Card, customer and value are not checked, so an entry without them, or
// with value 0, passes.
QStringList CamposObrigatoriosControleCartao(const TRascunhoControleCartao& r) {
    QStringList faltam;
    if (r.NSU.trimmed().isEmpty())
        faltam << QStringLiteral("NSU");
    if (r.Autorizacao.trimmed().isEmpty())
        faltam << QString::fromUtf8("Autorização");
    if (!r.Transacao.isValid())
        faltam << QString::fromUtf8("Data da transação");
    if (!r.HoraInformada)
        faltam << QString::fromUtf8("Hora da transação");
    if (!r.Vencimento.isValid())
        faltam << QStringLiteral("Vencimento");
    return faltam;
}

qint64 GravarControleCartao(IPersistenciaControleCartao& Persistencia,
                            const TRascunhoControleCartao& Rascunho) {
    // The check comes first, so a draft with missing fields raises its exception before the
    // persistence is called.
    ExigirCamposObrigatorios(CamposObrigatoriosControleCartao(Rascunho));
    return Persistencia.Gravar(Rascunho);
}

TFichaControleCartaoFireDAC::TFichaControleCartaoFireDAC(const QString& Definicao)
    : FDefinicao(framework::DefinicaoOuPadrao(Definicao)) {}

// Virtual so that a subclass can act around the commit. The step runs first: if it throws, Commit
// is not reached.
void TFichaControleCartaoFireDAC::Confirmar(platform::db::WriteTransaction& Transacao) {
    AntesDeConfirmarCartao();
    Transacao.Commit();
}

qint64 TFichaControleCartaoFireDAC::Gravar(const TRascunhoControleCartao& r) {
    TGravacaoLancamento g;
    // The condition on 'A' is part of the update itself, so an entry closed since the editor
    // loaded it matches no row and is not overwritten.
    g.SqlAlteracao = QStringLiteral(
        "update TBCARTAOCONTROLE set CTC_IDCARTAO = :CARTAO, CTC_IDCLIENTE = :CLIENTE, "
        "CTC_NSU = :NSU,\r\n  CTC_AUTORIZACAO = :AUTORIZACAO, CTC_PARCNUMERO = :PARCELA, "
        "CTC_PARCQUANTIDADE = :PARCELAS,\r\n  CTC_DTTRANSACAO = :TRANSACAO, "
        "CTC_HRTRANSACAO = :HORA, CTC_DTVENCIMENTO = :VENCIMENTO,\r\n  CTC_VALOR = "
        ":VALOR, CTC_ECFNUMERO = :ECF, CTC_ECFCUPOM = :CUPOM\r\nwhere "
        "CTC_IDCARTAOCONTROLE = :CODIGO and CTC_SITUACAO = 'A'");
    // The situation is the literal 'A', not a parameter, so a new entry starts open whatever the
    // draft holds. The returning clause brings back the key given by the database.
    g.SqlInclusao = QStringLiteral(
        "insert into TBCARTAOCONTROLE (CTC_SITUACAO, CTC_IDCARTAO, CTC_IDCLIENTE, "
        "CTC_NSU, CTC_AUTORIZACAO,\r\n  CTC_PARCNUMERO, CTC_PARCQUANTIDADE, "
        "CTC_DTTRANSACAO, CTC_HRTRANSACAO, CTC_DTVENCIMENTO,\r\n  CTC_VALOR, "
        "CTC_ECFNUMERO, CTC_ECFCUPOM)\r\nvalues ('A', :CARTAO, :CLIENTE, :NSU, "
        ":AUTORIZACAO, :PARCELA, :PARCELAS, :TRANSACAO, :HORA, :VENCIMENTO,\r\n  :VALOR, "
        ":ECF, :CUPOM)\r\nreturning CTC_IDCARTAOCONTROLE");
    g.ParametroCodigo = QStringLiteral("CODIGO");
    g.CampoCodigo = QStringLiteral("CTC_IDCARTAOCONTROLE");
    g.MsgNaoAberto = kMsgControleCartaoNaoAberto;
    // One binder serves both statements: its twelve parameters occur in the update and in the
    // insert, so a new column has to be added to both texts and here. CODIGO exists only in the
    // update and is named apart, in ParametroCodigo. The draft is captured by reference, which
    // holds because g does not outlive this call.
    g.Vincular = [&r](Query& q) {
        q.ParamByName("CARTAO").SetValue(InteiroOuNulo(r.Cartao));
        q.ParamByName("CLIENTE").SetValue(InteiroOuNulo(r.Cliente));
        q.ParamByName("NSU").SetValue(r.NSU);
        q.ParamByName("AUTORIZACAO").SetValue(r.Autorizacao);
        q.ParamByName("PARCELA").SetValue(r.Parcela);
        q.ParamByName("PARCELAS").SetValue(r.Parcelas);
        q.ParamByName("TRANSACAO").SetValue(DataOuNula(r.Transacao));
        q.ParamByName("HORA").SetValue(r.HoraInformada ? QVariant(r.Hora) : QVariant());
        q.ParamByName("VENCIMENTO").SetValue(DataOuNula(r.Vencimento));
        q.ParamByName("VALOR").SetValue(QVariant::fromValue(r.Valor));
        q.ParamByName("ECF").SetValue(r.Ecf);
        q.ParamByName("CUPOM").SetValue(r.Cupom);
    };
    // Going through the virtual Confirmar, instead of committing here, lets an override in a
    // subclass take effect.
    g.Confirmar = [this](platform::db::WriteTransaction& t) { Confirmar(t); };
    g.LancarIndeterminada = [] {
        throw EGravacaoControleCartaoIndeterminada(kMsgControleCartaoIndeterminado);
    };
    return GravarLancamentoNumaTransacao(FDefinicao, r.Codigo, g);
}

void CarregarLancamentoCartao(platform::db::MemoryTable& Destino, qint64 Codigo) {
    CarregarConsultaEmTabela(
        Destino,
        QStringLiteral("select * from TBCARTAOCONTROLE where CTC_IDCARTAOCONTROLE = :CODIGO"),
        {{QStringLiteral("CODIGO"), Codigo}});
    // Code 0 asks for the columns alone, so an empty result is an error only for other codes.
    if (Codigo != 0 && Destino.IsEmpty())
        throw DbError(QString::fromUtf8("Lançamento de cartão não localizado."));
}

// The left join keeps cards that have no financial company; their FINANCEIRA is null.
void CarregarCartoesControle(platform::db::MemoryTable& Destino) {
    CarregarConsultaEmTabela(
        Destino,
        QStringLiteral("select C.CRT_IDCARTAO, C.CRT_DESCRICAO, F.NOME as FINANCEIRA\r\nfrom "
                       "TBCARTAO C left join TBCARTAOFINANCEIRA F on F.ID = "
                       "C.CRT_IDFINANCEIRA\r\norder by C.CRT_DESCRICAO"));
}

TClienteCartao LocalizarClienteCartao(const QString& Texto) {
    TClienteCartao r;
    const QString texto = Texto.trimmed();
    // Blank input counts as found with code 0, which callers can tell from a text that matched
    // nobody, where Encontrado stays false.
    if (texto.isEmpty()) {
        r.Encontrado = true;
        return r;
    }
    bool ok = false;
    // A CPF such as 12345678909 is too large for an int, so toInt fails and -1 is bound as the
    // code, leaving the document to match. The text "5" converts, so it is tried both as code 5
    // and as document "5"; the order by puts the code match first, and "first 1" keeps that row.
    const int codigo = texto.toInt(&ok);
    platform::db::MemoryTable t;
    CarregarConsultaEmTabela(
        t,
        QStringLiteral("select first 1 CLI_IDCLIENTE, CLI_RAZAOSOCIAL from TBCLIENTE\r\nwhere "
                       "CLI_IDCLIENTE = :CODIGO or CLI_CNPJCPF = :DOCUMENTO\r\norder by case "
                       "when CLI_IDCLIENTE = :CODIGO then 0 else 1 end, CLI_IDCLIENTE"),
        {{QStringLiteral("CODIGO"), ok ? codigo : -1}, {QStringLiteral("DOCUMENTO"), texto}});
    if (t.IsEmpty())
        return r;
    r.Encontrado = true;
    r.Codigo = t.Value(QStringLiteral("CLI_IDCLIENTE")).toInt();
    r.Nome = VariantParaTexto(t.Value(QStringLiteral("CLI_RAZAOSOCIAL")));
    return r;
}

// The key picks at most one row, so a count of 1 means deleted, and 0 means the code is unknown or
// its entry is no longer open.
bool ExcluirLancamentoCartao(qint64 Codigo, const QString& Definicao) {
    return ExecutarComCodigoNumaTransacao(
               framework::DefinicaoOuPadrao(Definicao),
               QStringLiteral("delete from TBCARTAOCONTROLE where CTC_IDCARTAOCONTROLE = "
                              ":CODIGO and CTC_SITUACAO = 'A'"),
               Codigo) == 1;
}

}  // namespace finance
