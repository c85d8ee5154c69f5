/*
 * Writes a quotation's edited proposals and loads the four tables they are edited from. A save
 * takes two snapshots, the original and the edited one, and compares them by supplier code alone
 * to choose between delete, update and insert; prices are not compared, every one given is
 * written. Later statements depend on earlier ones, so they run in one transaction under a lock on
 * the quotation row. Loading takes no such lock, so the save has to check row counts.
 */
#include "purchasing/quotations/store/propostas_firedac.h"

#include "platform/db/errors.h"
#include "platform/db/query.h"
#include "platform/db/write_transaction.h"
#include "purchasing/quotations/core/rascunho_cotacao.h"
#include "purchasing/quotations/store/cotacao_firedac.h"

namespace purchasing {

using platform::db::DbError;
using platform::db::Query;
using platform::db::WriteOutcome;
using platform::db::WriteTransaction;
namespace msg = mensagens_propostas;

namespace {

QString SN(bool v) {
    return v ? QStringLiteral("S") : QStringLiteral("N");
}

// Gravar uses it both ways: a supplier of Original absent from Propostas is deleted, one of
// Propostas absent from Original is inserted.
bool TemFornecedor(const TPropostasCotacao& p, int Fornecedor) {
    for (const TFornecedorCotacao& f : p.Fornecedores)
        if (f.Codigo == Fornecedor)
            return true;
    return false;
}

// Blank text is stored as null, so a reader of these columns must expect null where a term or note
// was left empty.
void TextoOuNulo(platform::db::Param& p, const QString& texto) {
    if (texto.isEmpty())
        p.Clear();
    else
        p.SetAsString(texto);
}

}  // namespace

TRepositorioPropostas::TRepositorioPropostas(const QString& Definicao) : definicao_(Definicao) {}

void TRepositorioPropostas::Gravar(const TPropostasCotacao& Original,
                                   const TPropostasCotacao& Propostas) {
    // Declared before the transaction that refers to it, so it is destroyed after it. Opening
    // stays outside the try: if it fails there is nothing to roll back.
    std::unique_ptr<platform::db::Connection> conexao =
        framework::CriarConexaoTransacional(definicao_);
    WriteTransaction transacao(*conexao);
    const int codigo = Propostas.Codigo;
    try {
        transacao.Start();
        Query q(*conexao);
        // The lock lasts until commit or rollback. No row here means that the quotation was
        // deleted meanwhile.
        q.Open(QStringLiteral(
                   "select ID_COTACAO from TB_COTACAO where ID_COTACAO = :Codigo with lock"),
               {codigo});
        const bool existe = !q.Eof();
        q.Close();
        if (!existe)
            throw DbError(mensagens_cotacao::kNaoLocalizada);

        q.SetSQL(
            QStringLiteral("delete from TB_COTACAO_FORNECEDOR where ID_COTACAO = :Codigo "
                           "and ID_FORNECEDOR = :Fornecedor"));
        for (const TFornecedorCotacao& f : Original.Fornecedores) {
            if (TemFornecedor(Propostas, f.Codigo))
                continue;
            q.ParamByName("Codigo").SetAsInteger(codigo);
            q.ParamByName("Fornecedor").SetAsInteger(f.Codigo);
            q.ExecSQL();
        }

        Query atualizar(*conexao), inserir(*conexao);
        atualizar.SetSQL(QStringLiteral(
            "update TB_COTACAO_FORNECEDOR set PREFERENCIAL = :Preferencial, PRAZO_ENTREGA = "
            ":Entrega,\r\n"
            "  PRAZO_PAGAMENTO = :Pagamento, OBSERVACAO = :Observacao\r\n"
            "where ID_COTACAO = :Codigo and ID_FORNECEDOR = :Fornecedor"));
        inserir.SetSQL(QStringLiteral(
            "insert into TB_COTACAO_FORNECEDOR (ID_COTACAO, ID_FORNECEDOR, PREFERENCIAL, "
            "PRAZO_ENTREGA, PRAZO_PAGAMENTO, OBSERVACAO)\r\n"
            "values (:Codigo, :Fornecedor, :Preferencial, :Entrega, :Pagamento, :Observacao)"));
        // Example: Original holds suppliers 1 and 2, Propostas 1 and 3. The loop above deleted 2;
        // here 1 goes to the update and 3 to the insert. Both statements have the same six
        // parameters, so the same lines fill either.
        for (const TFornecedorCotacao& f : Propostas.Fornecedores) {
            const bool existente = TemFornecedor(Original, f.Codigo);
            Query& s = existente ? atualizar : inserir;
            s.ParamByName("Codigo").SetAsInteger(codigo);
            s.ParamByName("Fornecedor").SetAsInteger(f.Codigo);
            s.ParamByName("Preferencial").SetAsString(SN(f.Preferencial));
            TextoOuNulo(s.ParamByName("Entrega"), f.PrazoEntrega);
            TextoOuNulo(s.ParamByName("Pagamento"), f.PrazoPagamento);
            TextoOuNulo(s.ParamByName("Observacao"), f.Observacao);
            s.ExecSQL();
            // An update that matches no row raises no error by itself; the count shows that a
            // supplier of Original has left the table since.
            if (existente && s.RowsAffected() != 1)
                throw DbError(msg::kFornecedorRemovido);
        }

        Query preco(*conexao);
        preco.SetSQL(QStringLiteral(
            "update TB_COTACAO_ITEM set PREFERENCIAL = :Preferencial, VL_COTADO = :Valor\r\n"
            "where ID_COTACAO = :Codigo and ID_FORNECEDOR = :Fornecedor and ID_PRODUTO = "
            ":Produto"));
        // Must follow the inserts, which bring the price rows of new suppliers; before them the
        // update would match nothing. Likewise Precos may not hold a price of a removed supplier:
        // its count would be 0 and the whole save would fail.
        for (const TPrecoCotacao& p : Propostas.Precos) {
            preco.ParamByName("Preferencial").SetAsString(SN(p.Preferencial));
            preco.ParamByName("Valor").SetAsCurrency(p.Valor);
            preco.ParamByName("Codigo").SetAsInteger(codigo);
            preco.ParamByName("Fornecedor").SetAsInteger(p.Fornecedor);
            preco.ParamByName("Produto").SetAsInteger(p.Produto);
            preco.ExecSQL();
            if (preco.RowsAffected() != 1)
                throw DbError(msg::kItemAlterado);
        }
        // Runs inside the try, with every statement done and nothing committed, so an exception
        // from it also undoes the save.
        ExecutarAntesDeConfirmarCotacao();
        transacao.Commit();
    } catch (const std::exception& e) {
        // When the outcome of the commit is unknown, the data may or may not be stored. A rollback
        // could not settle that, so the connection is closed and a separate exception type tells
        // the caller.
        if (transacao.OutcomeOf(e) == WriteOutcome::Indeterminate) {
            platform::db::CloseAfterLostCommit(*conexao);
            throw EGravacaoPropostasIndeterminada(msg::kGravacaoIndeterminada +
                                                  platform::db::ErrorText(e));
        }
        // The bare throw keeps the exception's own type, so the DbError messages raised above
        // reach the caller unchanged.
        transacao.Rollback();
        throw;
    }
    conexao->Close();
}

std::shared_ptr<IRepositorioPropostas> CriarRepositorioPropostas(const QString& Definicao) {
    return std::make_shared<TRepositorioPropostas>(Definicao);
}

void CarregarCadastroFornecedoresCotacao(platform::db::MemoryTable& Tabela,
                                         const QString& Definicao) {
    CopiarConsultaParaTabela(
        Tabela,
        QStringLiteral("select FOR_IDFORNECEDOR, FOR_RAZAOSOCIAL, FOR_PRAZOENTREGA, "
                       "FOR_PRAZOPAGAMENTO\r\n"
                       "from TBFORNECEDOR order by FOR_RAZAOSOCIAL"),
        {}, Definicao);
}

void CarregarPropostas(int Codigo, platform::db::MemoryTable& Fornecedores,
                       platform::db::MemoryTable& Precos,
                       platform::db::MemoryTable& CadastroFornecedores,
                       platform::db::MemoryTable& Produtos, const QString& Definicao) {
    // The whole register, so it also lists suppliers that are not in this quotation.
    CarregarCadastroFornecedoresCotacao(CadastroFornecedores, Definicao);
    CopiarConsultaParaTabela(
        Fornecedores,
        QStringLiteral("select ID_FORNECEDOR, PREFERENCIAL, PRAZO_ENTREGA, PRAZO_PAGAMENTO, "
                       "OBSERVACAO\r\n"
                       "from TB_COTACAO_FORNECEDOR where ID_COTACAO = :Codigo order by "
                       "ID_FORNECEDOR"),
        {Codigo}, Definicao);
    CopiarConsultaParaTabela(
        Produtos,
        QStringLiteral("select I.ID_PRODUTO, P.PROD_DESCRICAO, P.PROD_REFERENCIA, I.QT_PEDIDA, "
                       "I.ID_UNIDADE, I.QT_EMBALAGEM\r\n"
                       "from TB_COTACAO_PRODUTO I join TBPRODUTO P on P.PROD_IDPRODUTO = "
                       "I.ID_PRODUTO\r\n"
                       "where I.ID_COTACAO = :Codigo order by P.PROD_DESCRICAO, I.ID_PRODUTO"),
        {Codigo}, Definicao);
    // CALC_EMBALAGEM is not a stored column; the select adds it as text of up to 80 characters.
    // Rows are ordered by product, not by supplier, so find a price by its two codes.
    CopiarConsultaParaTabela(
        Precos,
        QStringLiteral("select I.ID_FORNECEDOR, I.ID_PRODUTO, P.PROD_DESCRICAO, "
                       "P.PROD_REFERENCIA,\r\n"
                       "  I.PREFERENCIAL, I.VL_COTADO, cast('' as varchar(80)) as "
                       "CALC_EMBALAGEM\r\n"
                       "from TB_COTACAO_ITEM I join TBPRODUTO P on P.PROD_IDPRODUTO = "
                       "I.ID_PRODUTO\r\n"
                       "where I.ID_COTACAO = :Codigo order by P.PROD_DESCRICAO, I.ID_PRODUTO"),
        {Codigo}, Definicao);
}

}  // namespace purchasing
