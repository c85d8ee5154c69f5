/*
 * Maps receivable titles to and from TBCONTAR and holds the SQL that writes them. One reader turns
 * columns into a title and one filler turns a title into parameters; both are bundled with the
 * statements and checks in a single table. The repository writes through that table and
 * AbrirTituloReceber reads through it, so an edit starts from the same mapping that the writer
 * later compares with. The remaining functions are separate reads, the draft for the title tab and
 * the bank-slip stamp, which bypasses the save flow.
 */
#include "finance/receivables/store/titulos_receber.h"

#include "finance/receivables/store/colunas_titulo.h"
#include "finance/receivables/store/consulta_titulos.h"
#include "framework/startup/store/definicao_conexao.h"

#include "framework/startup/store/dtm_conn.h"
#include "platform/db/errors.h"

namespace finance {

using framework::TAcaoCadastroSimples;
using framework::TConfirmacaoCadastro;
using platform::base::Currency;
using platform::db::DbError;
using platform::db::Query;
namespace msg = mensagens_titulo;

// The source of the columns is a callback, so the same mapping serves a query here and the cached
// column lookup of the list. The columns particular to receivables are read here; LerColunasTitulo
// reads the rest under the REC prefix.
TTituloReceber LerTituloReceber(const TLeitorColunas& c) {
    TTituloReceber t;
    t.Codigo = c(QStringLiteral("REC_IDRECEBER")).toLongLong();
    t.Cliente = c(QStringLiteral("REC_IDCLIENTE")).toInt();
    t.Recebimento = VariantParaData(c(QStringLiteral("REC_DTRECEBIMENTO")));
    t.Restante = VariantParaMoeda(c(QStringLiteral("REC_VALOR_RESTANTE")));
    t.Amortizado = VariantParaMoeda(c(QStringLiteral("REC_VALOR_AMORTIZADO")));
    LerColunasTitulo(t, QStringLiteral("REC"), c);
    return t;
}

TTituloReceber LerTituloReceber(const Query& q) {
    return LerTituloReceber([&q](const QString& n) {
        // A column the query did not select reads as null instead of failing, so a narrower select
        // still gives a title.
        const platform::db::Field* f = q.FindField(n);
        return f ? f->Value() : QVariant();
    });
}

// Sets the two values particular to receivables and leaves the rest to the common filler. A column
// added to the insert or update needs its parameter set in one of the two.
void PreencherParametrosTitulo(Query& q, const TTituloReceber& t) {
    q.ParamByName("Cliente").SetAsInteger(t.Cliente);
    q.ParamByName("Restante").SetAsCurrency(t.Restante);
    PreencherParametrosComunsTitulo(q, t, t.Recebimento);
}

bool TGravacaoTituloReceber::Identificar(const TTituloReceber& Dados) {
    return Dados.Codigo > 0;
}

QString TGravacaoTituloReceber::Preparar(TAcaoCadastroSimples Acao, const TTituloReceber& Original,
                                         TTituloReceber& Dados) {
    // The receivable rules enter as a function, while the checks by action live in the shared
    // routine.
    return PrepararGravacaoTitulo(Acao, Original, Dados, &ValidarTituloReceber);
}

namespace {

// The table's statements and checks of a write.
const TTabelaGravacaoTitulo<TTituloReceber>& TabelaTitulosReceber() {
    // Built once, on the first call, and shared from then on. The insert fixes the situation as
    // 'A', the origin as 'MANUAL' and the amortised amount as 0, whatever the title holds, and
    // returns the generated key. The update leaves the situation, the amortised amount and the
    // registration data alone, and fills the origin only where it is null. Cancelling changes
    // nothing but the situation. The entries are positional, so their order must match the fields
    // of TTabelaGravacaoTitulo.
    static const TTabelaGravacaoTitulo<TTituloReceber> kTabela{
        QStringLiteral("REC_IDRECEBER"),
        QStringLiteral("select * from TBCONTAR where REC_IDRECEBER = :Codigo"),
        QStringLiteral(
            "insert into TBCONTAR (REC_IDCLIENTE, REC_IDNATLANCAMENTO, "
            "REC_IDTIPODOCUMENTO, REC_NUMDOCUMENTO,\r\n"
            "  REC_HISTORICO, REC_DTEMISSAO, REC_DTVENCIMENTO, REC_VALOR, REC_TPJURO, "
            "REC_TPTAXAJURO,\r\n"
            "  REC_VLRJURO, REC_TPDESCONTO, REC_VLRDESCONTO, REC_DTVENCDESCONTO, "
            "REC_PARCNUMERO,\r\n"
            "  REC_PARCQUANTIDADE, REC_IDBANCOEMISSAO, REC_IDBANCOPAGTO, "
            "REC_DTRECEBIMENTO,\r\n"
            "  REC_VALOR_RESTANTE, REC_SITUACAO, REC_DTCADASTRO, REC_USUARIO_CADASTRO, "
            "REC_IDNFSAIDA,\r\n"
            "  REC_ORIGEM_MODULO, REC_GERA_COMISSAO, REC_DESPESA_COBRANCA, "
            "REC_VALOR_AMORTIZADO)\r\n"
            "values (:Cliente, :Natureza, :TipoDocumento, :Documento, :Historico, "
            ":Emissao,\r\n"
            "  :Vencimento, :Valor, :TipoJuro, :TaxaJuro, :Juro, :TipoDesconto, "
            ":Desconto,\r\n"
            "  :VencimentoDesconto, :Parcela, :Parcelas, :BancoEmissao, :BancoPagamento, "
            ":Pagamento,\r\n"
            "  :Restante, 'A', :Cadastro, :Usuario, null, 'MANUAL', 'N', 0, 0)\r\n"
            "returning REC_IDRECEBER"),
        QStringLiteral(
            "update TBCONTAR set REC_IDCLIENTE = :Cliente, REC_IDNATLANCAMENTO = "
            ":Natureza,\r\n"
            "  REC_IDTIPODOCUMENTO = :TipoDocumento, REC_NUMDOCUMENTO = :Documento,\r\n"
            "  REC_HISTORICO = :Historico, REC_DTEMISSAO = :Emissao, REC_DTVENCIMENTO = "
            ":Vencimento,\r\n"
            "  REC_VALOR = :Valor, REC_TPJURO = :TipoJuro, REC_TPTAXAJURO = :TaxaJuro,\r\n"
            "  REC_VLRJURO = :Juro, REC_TPDESCONTO = :TipoDesconto, REC_VLRDESCONTO = "
            ":Desconto,\r\n"
            "  REC_DTVENCDESCONTO = :VencimentoDesconto, REC_PARCNUMERO = :Parcela,\r\n"
            "  REC_PARCQUANTIDADE = :Parcelas, REC_IDBANCOEMISSAO = :BancoEmissao,\r\n"
            "  REC_IDBANCOPAGTO = :BancoPagamento, REC_DTRECEBIMENTO = :Pagamento,\r\n"
            "  REC_VALOR_RESTANTE = :Restante,\r\n"
            "  REC_ORIGEM_MODULO = coalesce(REC_ORIGEM_MODULO, 'MANUAL'),\r\n"
            "  REC_DTALTERACAO = current_date, REC_USUARIO_ALTERACAO = :Usuario\r\n"
            "where REC_IDRECEBER = :Codigo"),
        QStringLiteral("update TBCONTAR set REC_SITUACAO = 'C' where REC_IDRECEBER = :Codigo"),
        &PreencherParametrosTitulo,
        [](const Query& q) { return LerTituloReceber(q); },
        &TituloReceberSemAlteracaoFinanceira,
        [](const Query& q) {
            // An empty text means the cancellation is confirmed. The end-of-rows test comes first
            // because the field can be read only when there is a row; a row that vanished
            // therefore counts as not confirmed.
            return !q.Eof() && VariantParaTexto(q.FieldByName("REC_SITUACAO").Value()) ==
                                   QLatin1String("C")
                       ? QString()
                       : msg::kCancelamentoNaoConfirmado;
        }};
    return kTabela;
}

}  // namespace

// The base receives a reference to a static table, which outlives any repository.
TRepositorioTitulosReceber::TRepositorioTitulosReceber(const QString& Usuario,
                                                       const QString& Definicao)
    : TRepositorioTabelaTitulos(TabelaTitulosReceber(), Usuario, Definicao) {}

std::shared_ptr<framework::IRepositorioGravacaoCadastro<TTituloReceber>>
CriarRepositorioTitulosReceber(const QString& Usuario) {
    return std::make_shared<TRepositorioTitulosReceber>(Usuario);
}

void CarregarTitulosReceber(platform::db::MemoryTable& Lista, const QString& Condicao,
                            const QVariantMap& Parametros) {
    CarregarVisaoEmTabela(Lista, QStringLiteral("VWCONTAR"), Condicao, Parametros);
}

bool CarregarLoteTitulosReceber(platform::db::MemoryTable& Lote, const QString& Condicao,
                                const QVariantMap& Parametros, int Limite, qint64& Marco) {
    // Continuing from the last key, instead of skipping a number of rows, keeps titles added or
    // removed between two calls from shifting the next batch. Pass the same Marco back until the
    // result is false: with 2000 titles and a limit of 1000, two calls return true and a third,
    // empty one returns false.
    return CarregarLoteEmOrdemDeChave(Lote, QStringLiteral("VWCONTAR"),
                                      QStringLiteral("REC_IDRECEBER"), Condicao, Parametros, Limite,
                                      Marco);
}

void CarregarListasTitulo(platform::db::MemoryTable& Naturezas,
                          platform::db::MemoryTable* Documentos, platform::db::MemoryTable* Bancos,
                          bool SomenteCredito) {
    // Both forms sort by description; they differ only in the restriction to credit natures.
    CarregarConsultaEmTabela(
        Naturezas,
        QStringLiteral("select NTL_IDNATLANCAMENTO, NTL_DESCRICAO from TBNATLANCAMENTO") +
            (SomenteCredito ? QStringLiteral(" where NTL_TIPO = 'C' order by NTL_DESCRICAO")
                            : QStringLiteral(" order by NTL_DESCRICAO")));
    CarregarDocumentosEBancos(Documentos, Bancos);
}

void PreencherRascunhoTitulo(platform::db::MemoryTable& Rascunho, const TTituloReceber& t) {
    // Must come first: it sets up the columns and the row that the formats and values below are
    // applied to.
    PrepararRascunhoTitulo(Rascunho, QStringLiteral("TBCONTAR"));
    const auto formato = [&Rascunho](const char* campo, const QString& texto) {
        // A format for a column the draft lacks is skipped.
        const int i = Rascunho.FieldIndex(QString::fromLatin1(campo));
        if (i >= 0)
            Rascunho.FieldDefRef(i).displayFormat = texto;
    };
    formato("REC_IDRECEBER", QStringLiteral("000\".\"000"));
    formato("REC_IDCLIENTE", QStringLiteral("00000"));
    formato("REC_DTCADASTRO", QStringLiteral("dd/MM/yyy"));
    formato("REC_DTQUITACAO", QStringLiteral("dd/MM/yyy"));
    const auto valor = [&Rascunho](const char* campo, const QVariant& v) {
        Rascunho.SetValue(QString::fromLatin1(campo), v);
    };
    // Codes of 0 or less mean "not chosen" and are stored as null, so the draft does not hold a
    // reference to a record 0.
    valor("REC_IDRECEBER", t.Codigo > 0 ? QVariant(qlonglong(t.Codigo)) : QVariant());
    valor("REC_IDCLIENTE", t.Cliente > 0 ? QVariant(t.Cliente) : QVariant());
    valor("REC_IDNATLANCAMENTO", t.Natureza > 0 ? QVariant(t.Natureza) : QVariant());
    valor("REC_IDTIPODOCUMENTO", t.TipoDocumento > 0 ? QVariant(t.TipoDocumento) : QVariant());
    // An unset bank is not written at all, so the column keeps what the preparation left in it.
    if (t.BancoEmissao > 0)
        valor("REC_IDBANCOEMISSAO", t.BancoEmissao);
    if (t.BancoPagamento > 0)
        valor("REC_IDBANCOPAGTO", t.BancoPagamento);
    // The draft holds the day alone; the time of the receipt is dropped.
    valor("REC_DTRECEBIMENTO",
          t.Recebimento.isValid() ? QVariant(t.Recebimento.date()) : QVariant());
    valor("REC_VALOR_RESTANTE", QVariant::fromValue(t.Restante));
    valor("REC_VALOR_AMORTIZADO", QVariant::fromValue(t.Amortizado));
    PreencherRascunhoComumTitulo(Rascunho, QStringLiteral("REC"), t);
}

TTituloReceber AbrirTituloReceber(qint64 Codigo) {
    // Uses the writer's own select and reader, so the title opened here can serve as the original
    // of a later edit.
    return AbrirTituloNaTabela(TabelaTitulosReceber(), Codigo);
}

bool DocumentoTituloReceberExiste(const QString& Documento, qint64 Codigo) {
    // The title's own code is left out so that an edit does not collide with itself; a new title
    // passes 0, which excludes nothing. The situation is not tested, so a cancelled title still
    // holds its number.
    return ConsultaTemLinha(
        QStringLiteral("select first 1 REC_IDRECEBER from TBCONTAR where REC_NUMDOCUMENTO = "
                       ":Documento and REC_IDRECEBER <> :Codigo"),
        [&](Query& q) {
            q.ParamByName("Documento").SetAsString(Documento);
            q.ParamByName("Codigo").SetAsInteger(Codigo);
        });
}

bool ClienteLiberado(int Cliente) {
    auto conexao = framework::CriarConexaoFireDAC();
    Query q(*conexao);
    q.SetSQL(QStringLiteral("select CLI_SITUACAO from TBCLIENTE where CLI_IDCLIENTE = :Cliente"));
    q.ParamByName("Cliente").SetAsInteger(Cliente);
    q.Open();
    // An unknown customer gives no row and counts as not released; the end-of-rows test must
    // precede the read of the field.
    const bool liberado = !q.Eof() && VariantParaTexto(q.Fields(0).Value()) == QLatin1String("L");
    q.Close();
    return liberado;
}

void CarregarTelefonesCliente(platform::db::MemoryTable& Destino, int Cliente) {
    // CLIF_TIPO comes back as the description of the phone type, not its code. The inner join
    // drops a phone whose type is not in TBTIPOFONE.
    CarregarConsultaEmTabela(
        Destino,
        QStringLiteral("select F.CLIF_FONE, F.CLIF_RAMAL, T.TPF_DESCRICAO as "
                       "CLIF_TIPO, F.CLIF_CONTATO from TBCLIFONE F join TBTIPOFONE "
                       "T on T.TPF_IDTIPOFONE = F.CLIF_TIPO where F.CLIF_IDCLIENTE "
                       "= :Cliente"),
        {{QStringLiteral("Cliente"), Cliente}});
}

void MarcarBoletoEmitido(int Usuario, qint64 Codigo) {
    auto conexao = framework::CriarConexaoFireDAC();
    // The situation is tested in the update itself, so a title settled or cancelled after the
    // screen read it is not stamped. The values follow the order in which the names appear: user,
    // then code.
    const int linhas = conexao->ExecSQL(
        QStringLiteral("update TBCONTAR set REC_DTEMISSAOBOLETO = current_timestamp, "
                       "REC_USUARIO_EMISSAOBOLETO = :Usuario where REC_IDRECEBER = :Codigo and "
                       "REC_SITUACAO = 'A'"),
        {Usuario, Codigo});
    // Closed before the count is judged, so the error path closes it as well.
    conexao->Close();
    // No row changed means the code does not exist or the title is no longer open; both give the
    // same message.
    if (linhas != 1)
        throw DbError(msg::kNaoMaisAberto);
}

}  // namespace finance
