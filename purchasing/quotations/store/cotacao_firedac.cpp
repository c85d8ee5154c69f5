/*
 * Stores, loads, lists and deletes quotations, and fills the memory tables that their screens use.
 * Saving and deleting run as functions inside a framework transaction: the header is written
 * first, then the items are matched with the stored rows, and a replaceable step runs last. An
 * item's ProdutoOriginal decides between update and insert, so loading sets it to the stored
 * product and suggestions reset it to 0. Most reads open a connection for the call and copy the
 * rows out before it is released.
 */
#include "purchasing/quotations/store/cotacao_firedac.h"

#include "framework/messages/core/tipos_mensagem.h"
#include "framework/startup/store/gravacao_transacional.h"
#include "platform/db/errors.h"
#include "platform/db/query.h"
#include "purchasing/quotations/core/propostas_cotacao.h"

namespace purchasing {

using platform::db::DbError;
using platform::db::Query;
namespace msg = mensagens_cotacao;

namespace {

// Holds the one step shared by all saves and deletions in the process. It is returned by reference
// so that DefinirAntesDeConfirmarCotacao can replace it.
std::function<void()>& AntesDeConfirmar() {
    static std::function<void()> passo;
    return passo;
}

// Stores an empty note as NULL and not as an empty string.
void TextoOuNulo(platform::db::Param& p, const QString& texto) {
    if (texto.isEmpty())
        p.Clear();
    else
        p.SetAsString(texto);
}

// The next code: the company row locked serialises numbering; a generator behind the stored
// codes is advanced to one above the highest.
int NumerarCotacao(Query& q) {
    // The lock lasts until the transaction ends, so this must run inside the transaction that
    // inserts the quotation; otherwise another save could number before the new row is there.
    q.Open(QStringLiteral("select EMP_IDEMPRESA from TBEMPRESA where EMP_IDEMPRESA = 1 with lock"));
    const bool empresa = !q.Eof();
    q.Close();
    if (!empresa)
        throw DbError(msg::kEmpresaIndisponivel);
    // coalesce turns the null maximum of an empty table into 0.
    q.Open(QStringLiteral("select coalesce(max(ID_COTACAO), 0) from TB_COTACAO"));
    const qint64 maior = q.Fields(0).AsLargeInt();
    q.Close();
    q.Open(QStringLiteral("select next value for SEQ_COTACAO from RDB$DATABASE"));
    qint64 codigo = q.Fields(0).AsLargeInt();
    q.Close();
    // Example: the highest stored code is 120 and the generator gave 118. The advance is 120 - 118
    // + 1 = 3, so gen_id answers 121. Firebird generators are not rolled back, so a failed save
    // leaves a gap in the codes.
    if (maior >= codigo) {
        q.Open(QStringLiteral(
                   "select gen_id(SEQ_COTACAO, cast(:Avanco as integer)) from RDB$DATABASE"),
               {maior - codigo + 1});
        codigo = q.Fields(0).AsLargeInt();
        q.Close();
    }
    return int(codigo);
}

// Brings the stored items in line with the draft, deletions first. Example: 10 and 11 are stored;
// the draft changes 10 to 12 and adds 11 again as a new item. Row 11 is deleted, row 10 becomes
// 12, and 11 is inserted without meeting its old row.
void SincronizarItensCotacao(platform::db::Connection& c, int Codigo,
                             const TRascunhoCotacao& Original, const TRascunhoCotacao& Rascunho) {
    Query excluir(c), atualizar(c), inserir(c);
    excluir.SetSQL(QStringLiteral(
        "delete from TB_COTACAO_PRODUTO where ID_COTACAO = :Codigo and ID_PRODUTO = :Produto"));
    for (const TItemRascunhoCotacao& o : Original.Itens) {
        // An original item without a ProdutoOriginal is looked up by its product.
        const int guardado = o.ProdutoOriginal != 0 ? o.ProdutoOriginal : o.Produto;
        bool mantido = false;
        // Compares the stored product and not the current one, so an item whose product was
        // changed counts as kept and is updated, not deleted.
        for (const TItemRascunhoCotacao& e : Rascunho.Itens)
            mantido = mantido || e.ProdutoOriginal == guardado;
        if (mantido)
            continue;
        excluir.ParamByName("Codigo").SetAsInteger(Codigo);
        excluir.ParamByName("Produto").SetAsInteger(guardado);
        // The number of rows is not checked: a row that is already gone needs no deletion.
        excluir.ExecSQL();
    }
    atualizar.SetSQL(QStringLiteral(
        "update TB_COTACAO_PRODUTO set ID_PRODUTO = :Produto, QT_PEDIDA = :Quantidade,\r\n"
        "  ID_UNIDADE = :Unidade, QT_EMBALAGEM = :Embalagem, OBSERVACAO = :Observacao\r\n"
        "where ID_COTACAO = :Codigo and ID_PRODUTO = :ProdutoOriginal"));
    inserir.SetSQL(QStringLiteral(
        "insert into TB_COTACAO_PRODUTO (ID_COTACAO, ID_PRODUTO, QT_PEDIDA, ID_UNIDADE, "
        "QT_EMBALAGEM, OBSERVACAO)\r\n"
        "values (:Codigo, :Produto, :Quantidade, :Unidade, :Embalagem, :Observacao)"));
    for (const TItemRascunhoCotacao& i : Rascunho.Itens) {
        // Both statements use the same names for the six shared parameters, so one block fills
        // either. Only the update has ProdutoOriginal, which is why that one is set under a
        // condition.
        Query& q = i.ProdutoOriginal != 0 ? atualizar : inserir;
        q.ParamByName("Codigo").SetAsInteger(Codigo);
        q.ParamByName("Produto").SetAsInteger(i.Produto);
        q.ParamByName("Quantidade").SetAsCurrency(i.Quantidade);
        q.ParamByName("Unidade").SetAsString(i.Unidade.trimmed());
        q.ParamByName("Embalagem").SetAsCurrency(i.Embalagem);
        TextoOuNulo(q.ParamByName("Observacao"), i.Observacao);
        if (i.ProdutoOriginal != 0)
            q.ParamByName("ProdutoOriginal").SetAsInteger(i.ProdutoOriginal);
        q.ExecSQL();
        // No row means that the item was removed or given another product since it was loaded.
        // Throwing here stops the save instead of losing the edit silently.
        if (i.ProdutoOriginal != 0 && q.RowsAffected() != 1)
            throw DbError(msg::kItemAlterado);
    }
}

// Reads from the current row to the end, for the stored items and for the suggested ones. Any
// query passed in must offer these five column names.
void LerItens(Query& q, QList<TItemRascunhoCotacao>& Itens) {
    Itens.clear();
    while (!q.Eof()) {
        TItemRascunhoCotacao i;
        i.Produto = q.FieldByName("ID_PRODUTO").AsInteger();
        // Marks the row as stored under this product; a caller whose rows are not stored has to
        // reset it.
        i.ProdutoOriginal = i.Produto;
        i.Unidade = q.FieldByName("ID_UNIDADE").AsString().trimmed();
        i.Quantidade = q.FieldByName("QT_PEDIDA").AsCurrency();
        i.Embalagem = q.FieldByName("QT_EMBALAGEM").AsCurrency();
        i.Observacao = q.FieldByName("OBSERVACAO").AsString();
        Itens.append(i);
        q.Next();
    }
}

}  // namespace

TRepositorioCotacao::TRepositorioCotacao(const QString& Definicao) : definicao_(Definicao) {}

int TRepositorioCotacao::Gravar(const TRascunhoCotacao& Original,
                                const TRascunhoCotacao& Rascunho) {
    // Declared outside both functions below because they share it: the first may assign a new
    // code, the second puts it in the message, and the method answers it.
    int codigo = Rascunho.Codigo;
    framework::GravarNumaTransacao(
        definicao_,
        [&](platform::db::Connection& conexao) {
            {
                // The inner block ends this query before the items' queries are created.
                Query q(conexao);
                if (codigo != 0) {
                    q.SetSQL(QStringLiteral(
                        "update TB_COTACAO set DT_CADASTRO = :Cadastro, DESCRICAO = :Descricao, "
                        "OBSERVACAO = :Observacao\r\n"
                        "where ID_COTACAO = :Codigo"));
                    q.ParamByName("Codigo").SetAsInteger(codigo);
                } else {
                    // NumerarCotacao closes its results before it answers, so the same query can
                    // then take the insert.
                    codigo = NumerarCotacao(q);
                    q.SetSQL(QStringLiteral(
                        "insert into TB_COTACAO (ID_COTACAO, SITUACAO, DT_CADASTRO, DESCRICAO, "
                        "OBSERVACAO)\r\n"
                        "values (:Codigo, 'A', :Cadastro, :Descricao, :Observacao)"));
                    q.ParamByName("Codigo").SetAsInteger(codigo);
                }
                // The update and the insert share these parameter names, so they are filled once
                // for both.
                q.ParamByName("Cadastro").SetAsDate(Rascunho.Cadastro);
                q.ParamByName("Descricao").SetAsString(Rascunho.Descricao.trimmed());
                TextoOuNulo(q.ParamByName("Observacao"), Rascunho.Observacao);
                q.ExecSQL();
                // For an update, no row means that the quotation no longer exists. The check comes
                // before the items, so none is written for a missing header.
                if (q.RowsAffected() != 1)
                    throw DbError(msg::kNaoLocalizada);
            }
            // A new quotation has nothing stored: every item is new whatever the record says.
            TRascunhoCotacao edicao = Rascunho;
            // Left at 10, for example, ProdutoOriginal would choose the update, which finds no row
            // under the new code and throws kItemAlterado.
            if (Rascunho.Codigo == 0)
                for (TItemRascunhoCotacao& i : edicao.Itens)
                    i.ProdutoOriginal = 0;
            // A new quotation gets an empty original, so no deletion is tried for it.
            SincronizarItensCotacao(conexao, codigo,
                                    Rascunho.Codigo == 0 ? TRascunhoCotacao{} : Original, edicao);
            // Runs after all the writes, so an exception from the step leaves this function just
            // as a failed statement would.
            ExecutarAntesDeConfirmarCotacao();
        },
        [&codigo](const QString& erro) {
            // The code is included even for a new quotation, so that the user can look it up
            // before saving again.
            throw EGravacaoCotacaoIndeterminada(msg::kGravacaoIndeterminada.arg(codigo) +
                                                QStringLiteral("\r\n") + erro);
        });
    return codigo;
}

std::shared_ptr<IRepositorioCotacao> CriarRepositorioCotacao(const QString& Definicao) {
    return std::make_shared<TRepositorioCotacao>(Definicao);
}

// An empty function removes the step, because ExecutarAntesDeConfirmarCotacao skips an empty one.
void DefinirAntesDeConfirmarCotacao(std::function<void()> Passo) {
    AntesDeConfirmar() = std::move(Passo);
}

void ExecutarAntesDeConfirmarCotacao() {
    // Works on a copy, so a step may replace or remove itself while it is running.
    if (const std::function<void()> passo = AntesDeConfirmar())
        passo();
}

void CarregarRascunhoCotacao(int Codigo, TRascunhoCotacao& Rascunho, const QString& Definicao) {
    std::unique_ptr<platform::db::Connection> conexao = framework::CriarConexaoFireDAC(Definicao);
    Query q(*conexao);
    q.Open(QStringLiteral("select DT_CADASTRO, DESCRICAO, OBSERVACAO from TB_COTACAO where "
                          "ID_COTACAO = :Codigo"),
           {Codigo});
    if (q.Eof())
        throw DbError(msg::kNaoLocalizada);
    // Built in a local record and assigned at the end, so Rascunho keeps its old contents when a
    // read throws.
    TRascunhoCotacao r;
    r.Codigo = Codigo;
    r.Cadastro = q.FieldByName("DT_CADASTRO").AsDate();
    r.Descricao = q.FieldByName("DESCRICAO").AsString();
    r.Observacao = q.FieldByName("OBSERVACAO").AsString();
    q.Close();
    q.Open(QStringLiteral(
               "select * from TB_COTACAO_PRODUTO where ID_COTACAO = :Codigo order by ID_PRODUTO"),
           {Codigo});
    LerItens(q, r.Itens);
    q.Close();
    Rascunho = r;
}

void ItensAbaixoDoMinimo(QList<TItemRascunhoCotacao>& Itens, const QString& Definicao) {
    std::unique_ptr<platform::db::Connection> conexao = framework::CriarConexaoFireDAC(Definicao);
    Query q(*conexao);
    // Asks for what is missing to reach the minimum. With a minimum of 10, entries of 50 and exits
    // of 45, the stock is 5 and 5 are asked; a product exactly at its minimum is left out. The
    // aliases give LerItens the column names it reads.
    q.Open(
        QStringLiteral("select PROD_IDPRODUTO as ID_PRODUTO, PROD_IDUNIDADE as ID_UNIDADE,\r\n"
                       "  PROD_ESTMINIMO - (PROD_QTENTRADAS - PROD_QTSAIDAS) as QT_PEDIDA,\r\n"
                       "  1 as QT_EMBALAGEM, cast('' as varchar(300)) as OBSERVACAO\r\n"
                       "from TBPRODUTO\r\n"
                       "where PROD_ESTMINIMO - (PROD_QTENTRADAS - PROD_QTSAIDAS) > 0"));
    LerItens(q, Itens);
    // LerItens has marked the rows as stored. They are only suggestions, so 0 makes a later save
    // insert them.
    for (TItemRascunhoCotacao& i : Itens)
        i.ProdutoOriginal = 0;
}

void CopiarConsultaParaTabela(platform::db::MemoryTable& Tabela, const QString& SQL,
                              const QVariantList& Valores, const QString& Definicao) {
    std::unique_ptr<platform::db::Connection> conexao = framework::CriarConexaoFireDAC(Definicao);
    Query q(*conexao);
    // Opened before the table is closed, so a query that fails leaves the table as it was.
    q.Open(SQL, Valores);
    Tabela.Close();
    Tabela.CopyFrom(q);
}

void CarregarProdutosCotacao(platform::db::MemoryTable& Tabela, const QString& Definicao) {
    CopiarConsultaParaTabela(
        Tabela,
        QStringLiteral("select P.PROD_IDPRODUTO, P.PROD_DESCRICAO, P.PROD_IDUNIDADE,\r\n"
                       "  P.PROD_QTENTRADAS - P.PROD_QTSAIDAS as PROD_QTESTOQUE\r\n"
                       "from TBPRODUTO P join VW_PRODUTO_BUSCA B on B.PROD_IDPRODUTO = "
                       "P.PROD_IDPRODUTO\r\n"
                       "where B.PROD_ATIVO = 'S'\r\n"
                       "order by P.PROD_DESCRICAO"),
        {}, Definicao);
    // What the product selector's list shows: code, description and stock.
    if (Tabela.FieldIndex(QStringLiteral("PROD_LISTA")) < 0) {
        // Added only when the table lacks it, so a table that already has the field does not get a
        // second one.
        platform::db::MemoryField lista;
        lista.name = QStringLiteral("PROD_LISTA");
        Tabela.AddField(lista);
    }
    for (int n = 0; n < Tabela.RecordCount(); ++n) {
        Tabela.MoveTo(n);
        // Code 42 is padded to 000042, followed by the description and the stock in brackets. The
        // last two texts go into one arg call so that a description containing something like %3
        // is not taken for a placeholder.
        Tabela.SetValue(QStringLiteral("PROD_LISTA"),
                        QStringLiteral("%1 - %2 (%3)")
                            .arg(Tabela.Value(QStringLiteral("PROD_IDPRODUTO")).toInt(), 6, 10,
                                 QLatin1Char('0'))
                            .arg(Tabela.Value(QStringLiteral("PROD_DESCRICAO")).toString(),
                                 FormatarQuantidadeCotacao(NumeroCotacao(
                                     Tabela.Value(QStringLiteral("PROD_QTESTOQUE"))))));
    }
    // The loop leaves the table on its last row, so it is moved back to the first.
    Tabela.First();
}

void CarregarTabelasApoioCotacao(platform::db::MemoryTable& Produtos,
                                 platform::db::MemoryTable& Unidades, const QString& Definicao) {
    CarregarProdutosCotacao(Produtos, Definicao);
    CopiarConsultaParaTabela(
        Unidades, QStringLiteral("select * from TBUNIDADE order by UNI_IDUNIDADE"), {}, Definicao);
}

void ExcluirCotacao(int Codigo, const QString& Definicao) {
    // When the result of the commit is unknown, the user is told to check the list before deleting
    // again. Unlike a save, this has no exception class of its own.
    framework::GravarNumaTransacao(
        Definicao,
        [Codigo](platform::db::Connection& conexao) {
            Query q(conexao);
            q.SetSQL(QStringLiteral("delete from TB_COTACAO where ID_COTACAO = :Codigo"));
            q.ParamByName("Codigo").SetAsInteger(Codigo);
            q.ExecSQL();
            // No row means that the quotation was already gone; the exception is thrown before the
            // step below runs.
            if (q.RowsAffected() != 1)
                throw DbError(msg::kNaoLocalizada);
            ExecutarAntesDeConfirmarCotacao();
        },
        [](const QString& erro) { throw DbError(msg::kExclusaoIndeterminada + erro); });
}

void CarregarSugestaoCotacao(int Meses, platform::db::MemoryTable& Tabela,
                             const QString& Definicao) {
    // The same limits as in ValidarPeriodoSugestaoCompra, with a message of its own; 0 and 13 are
    // refused before a connection is opened.
    if (Meses < 1 || Meses > 12)
        throw framework::EArgumentException(
            QString::fromUtf8("Quantidade de meses inválida. Informe um valor entre 1 e 12."));
    // QT_PEDIDO starts at 0 for all products. The cast gives the column four decimals, where a
    // plain 0 would make it an integer column.
    CopiarConsultaParaTabela(
        Tabela,
        QStringLiteral("select ID_PRODUTO as CODIGO, DESCRICAO, QT_ESTOQUE, QT_MINIMO, "
                       "QT_MAXIMO,\r\n"
                       "  cast(0 as numeric(18,4)) as QT_PEDIDO, UNIDADE, QT_EMBALAGEM\r\n"
                       "from PR_PRODUTO_SUGESTAO_COMPRA(:Meses)"),
        {Meses}, Definicao);
}

// The two copies use separate connections, one after the other. If the second fails, Compras
// already holds the new product while Vendas does not.
void CarregarHistoricoCotacao(int Produto, platform::db::MemoryTable& Compras,
                              platform::db::MemoryTable& Vendas, const QString& Definicao) {
    CopiarConsultaParaTabela(Compras,
                             QStringLiteral("select * from PR_PRODUTO_ULTIMAS3COMPRAS(:Produto)"),
                             {Produto}, Definicao);
    CopiarConsultaParaTabela(Vendas,
                             QStringLiteral("select * from PR_PRODUTO_ULTIMAS3VENDAS(:Produto)"),
                             {Produto}, Definicao);
}

void ListarCotacoes(platform::db::MemoryTable& Tabela, const QDate& Inicio, const QDate& Fim,
                    const QString& Definicao) {
    std::unique_ptr<platform::db::Connection> conexao =
        framework::CriarConexaoTransacional(Definicao);
    Query q(*conexao);
    // The end is the day after Fim and is itself excluded: for a Fim of 10 March the limit is
    // before 11 March, so a record with a time of day on the 10th is still listed.
    q.SetSQL(
        QStringLiteral("select * from VW_COTACAO\r\n"
                       "where DT_CADASTRO >= :Inicio and DT_CADASTRO < :DiaSeguinte\r\n"
                       "order by ID_COTACAO"));
    q.ParamByName("Inicio").SetAsDate(Inicio);
    q.ParamByName("DiaSeguinte").SetAsDate(Fim.addDays(1));
    q.Open();
    Tabela.Close();
    Tabela.CopyFrom(q);
    Tabela.First();
}

}  // namespace purchasing
