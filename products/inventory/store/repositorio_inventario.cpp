/*
 * Saves, deletes and closes inventory counts, and creates them from stock or collector readings.
 * Each of these operations opens its own transactional connection, starts a Transacao guard, runs
 * its checks and statements and commits last. A failure before the commit raises, and the guard
 * rolls back. Except in FecharInventario, which commits directly, a failed commit becomes
 * EGravacaoInventarioIndeterminada, so a caller can tell "not written" from "perhaps written". An
 * existing count is locked and must be in situation 'A' before it is changed.
 */
#include "products/inventory/store/repositorio_inventario.h"

#include "platform/db/connection.h"
#include "platform/db/errors.h"
#include "platform/db/query.h"
#include "platform/db/write_transaction.h"

namespace products {

using platform::db::Connection;
using platform::db::DbError;
using platform::db::Query;
using namespace mensagens_inventario;

namespace {

// Keeps the amount as a Currency inside the QVariant, with no detour through double.
QVariant Quantia(platform::base::Currency c) {
    return QVariant::fromValue(c);
}

// Rolls back an open transaction when the operation failed before its commit.
class Transacao {
public:
    // Declare the guard after the connection: it is then destroyed first and can still roll back
    // on it.
    explicit Transacao(Connection& c) : c_(c) { c_.StartTransaction(); }
    ~Transacao() {
        // The destructor may run while another exception unwinds the stack, where one escaping
        // from here would end the program.
        try {
            if (!fim_ && c_.InTransaction())
                c_.Rollback();
        } catch (...) {
            // The operation's own failure is what the caller reports.
        }
    }
    // Must be called right before the commit, not after it, so that a failed commit is not
    // followed by a rollback from the destructor.
    void Terminou() { fim_ = true; }

private:
    Connection& c_;
    bool fim_ = false;
};

// A missing count gives an empty text, which equals neither 'A' nor 'F', so callers refuse it like
// a count in the wrong situation. With travar the row stays locked until the transaction ends, and
// no other transaction can change the situation between the check and the write.
QString SituacaoInventario(Connection& c, int codigo, bool travar) {
    Query q(c);
    q.Open(QStringLiteral("select INV_SITUACAO from TBINVENTARIO where INV_IDINVENTARIO = "
                          ":Codigo") +
               (travar ? QStringLiteral(" with lock") : QString()),
           {codigo});
    const QString s = q.Eof() ? QString() : q.Fields(0).AsString().trimmed();
    q.Close();
    return s;
}

}  // namespace

// Needs an open transaction that also covers the write to follow, since the lock ends with it.
void VerificarInventarioAberto(Connection& Conexao, int Codigo) {
    if (SituacaoInventario(Conexao, Codigo, true) != QStringLiteral("A"))
        throw DbError(kPrecisaAberto);
}

// An exception from Commit does not tell whether the database completed it, hence the separate
// type that callers must not treat as a plain failure to retry.
void ConfirmarGravacaoInventario(Connection& Conexao) {
    try {
        Conexao.Commit();
    } catch (const std::exception& e) {
        throw EGravacaoInventarioIndeterminada(kConfira + platform::db::ErrorText(e));
    }
}

// Original is the count as it was loaded, Rascunho as it was edited. An existing count is locked,
// compared with Original, stripped of the items missing from Rascunho and then given the remaining
// ones; code 0 creates the header instead. A mismatch raises before the commit, so a header
// already updated is rolled back too.
int TRepositorioInventario::Gravar(const TRascunhoInventario& Original,
                                   const TRascunhoInventario& Rascunho) {
    auto conexao = framework::CriarConexaoTransacional(FDefinicao);
    Connection& c = *conexao;
    Transacao tx(c);
    int codigo = Rascunho.Codigo;
    if (codigo != 0) {
        VerificarInventarioAberto(c, codigo);
        // The old values in the where clause detect a header changed since it was loaded: the
        // update then touches 0 rows instead of 1.
        const int alterados = c.ExecSQL(
            QStringLiteral("update TBINVENTARIO set INV_DESCRICAO = :Descricao, INV_DTIMPRESSAO = "
                           ":DataImpressao, INV_DTINVENTARIO = :DataInventario where "
                           "INV_IDINVENTARIO = :Codigo and INV_DESCRICAO = :DescricaoAnterior and "
                           "INV_DTIMPRESSAO = :ImpressaoAnterior and INV_DTINVENTARIO = "
                           ":DataAnterior"),
            {Rascunho.Descricao, Rascunho.DataImpressao, Rascunho.DataInventario, codigo,
             Original.Descricao, Original.DataImpressao, Original.DataInventario});
        if (alterados != 1)
            throw DbError(kCabecalhoAlterado);
        // Finds items added elsewhere, which the comparison below would miss because it looks only
        // for the original ones: 3 loaded and 4 stored stops here.
        const int guardados =
            c.ExecScalar(QStringLiteral("select count(*) from TBINVENTARIOITEM where "
                                        "INVI_IDINVENTARIO = :Codigo"),
                         {codigo})
                .toInt();
        if (guardados != Original.Itens.size())
            throw DbError(kItensAlterados);
        Query confere(c);
        // Each loaded item must still be stored with the same values. "is not distinct from" lets
        // a null rate match a null one; with "=" such an item would seem changed.
        for (const TItemInventario& i : Original.Itens) {
            confere.Open(
                QStringLiteral(
                    "select count(*) from TBINVENTARIOITEM where INVI_IDINVENTARIO = :Codigo and "
                    "INVI_IDINVENTARIOITEM = :Item and INVI_IDPRODUTO = :Produto and "
                    "INVI_IDUNIDADE = :Unidade and INVI_IDSITTRIBUTARIA = :Tributacao and "
                    "INVI_QUANTIDADE = :Quantidade and INVI_VLRUNITARIO = :Valor and "
                    "INVI_VLRICMS is not distinct from :ICMS"),
                {codigo, i.Codigo, i.Produto, i.Unidade, i.Tributacao, i.Quantidade,
                 Quantia(i.ValorUnitario), i.ICMSNulo ? QVariant() : Quantia(i.ICMS)});
            const int n = confere.Fields(0).AsInteger();
            confere.Close();
            if (n != 1)
                throw DbError(kItensAlterados);
        }
        // With loaded keys 11, 12 and 13 and draft keys 11, 13 and 0, item 12 is deleted here; the
        // last loop updates 11 and 13 and inserts the one with 0.
        for (const TItemInventario& i : Original.Itens) {
            bool fica = false;
            for (const TItemInventario& e : Rascunho.Itens)
                fica = fica || e.Codigo == i.Codigo;
            if (!fica)
                c.ExecSQL(QStringLiteral("delete from TBINVENTARIOITEM where INVI_IDINVENTARIO = "
                                         ":Codigo and INVI_IDINVENTARIOITEM = :Item"),
                          {codigo, i.Codigo});
        }
    } else {
        // The code is taken before the insert because the items and the return value need it. A
        // generator does not go back on rollback, so a failed save leaves a gap in the numbering.
        codigo = int(c.GenId(QStringLiteral("GEN_TBINVENTARIO_ID")));
        c.ExecSQL(QStringLiteral("insert into TBINVENTARIO (INV_IDINVENTARIO, INV_SITUACAO, "
                                 "INV_DESCRICAO, INV_DTINVENTARIO, INV_DTIMPRESSAO) values "
                                 "(:Codigo, 'A', :Descricao, :DataInventario, :DataImpressao)"),
                  {codigo, Rascunho.Descricao, Rascunho.DataInventario, Rascunho.DataImpressao});
    }
    Query tributa(c);
    Query inserir(c);
    Query atualizar(c);
    // The values given in the loop follow the order of the parameters in each text: :Codigo comes
    // first in the insert, but next to last, before :Item, in the update.
    inserir.SetSQL(QStringLiteral(
        "insert into TBINVENTARIOITEM (INVI_IDINVENTARIO, INVI_IDPRODUTO, INVI_IDUNIDADE, "
        "INVI_IDSITTRIBUTARIA, INVI_QUANTIDADE, INVI_VLRICMS, INVI_VLRUNITARIO) values (:Codigo, "
        ":Produto, :Unidade, :Tributacao, :Quantidade, :ICMS, :Valor)"));
    atualizar.SetSQL(QStringLiteral(
        "update TBINVENTARIOITEM set INVI_IDPRODUTO = :Produto, INVI_IDUNIDADE = :Unidade, "
        "INVI_IDSITTRIBUTARIA = :Tributacao, INVI_QUANTIDADE = :Quantidade, INVI_VLRICMS = :ICMS, "
        "INVI_VLRUNITARIO = :Valor where INVI_IDINVENTARIO = :Codigo and INVI_IDINVENTARIOITEM = "
        ":Item"));
    // A product without a tax situation gives 'N' through the left join and coalesce; a missing
    // product gives no row. Both count as not taxed.
    tributa.SetSQL(QStringLiteral(
        "select coalesce(S.SIT_TRIBUTA, 'N') from TBPRODUTO P left join TBSITTRIBUTARIA S on "
        "S.SIT_IDSITTRIBUTARIA = P.PROD_IDSITTRIBUTARIA where P.PROD_IDPRODUTO = :Produto"));
    for (const TItemInventario& i : Rascunho.Itens) {
        // The product's own tax situation decides whether the rate counts, not the one chosen
        // on the item.
        tributa.SetParamValues({i.Produto});
        tributa.Open();
        const bool tributado = !tributa.Eof() && tributa.Fields(0).AsString().trimmed().toUpper() ==
                                                     QStringLiteral("S");
        tributa.Close();
        // For a product that is not taxed the rate is stored as zero, not null: a draft rate of 18
        // becomes 0.
        const QVariant icms = tributado ? Quantia(i.ICMS) : Quantia(platform::base::Currency());
        if (i.Codigo == 0) {
            inserir.SetParamValues({codigo, i.Produto, i.Unidade, i.Tributacao, i.Quantidade, icms,
                                    Quantia(i.ValorUnitario)});
            inserir.ExecSQL();
        } else {
            atualizar.SetParamValues({i.Produto, i.Unidade, i.Tributacao, i.Quantidade, icms,
                                      Quantia(i.ValorUnitario), codigo, i.Codigo});
            atualizar.ExecSQL();
        }
    }
    // The statements are done but the guard is still active, so an exception from the hook rolls
    // everything back.
    if (FAntesDeConfirmar)
        FAntesDeConfirmar();
    tx.Terminou();
    ConfirmarGravacaoInventario(c);
    return codigo;
}

std::unique_ptr<IRepositorioInventario> CriarRepositorioInventario(const QString& Definicao) {
    return std::make_unique<TRepositorioInventario>(Definicao);
}

// The check keeps the row locked up to the delete, so the count cannot be closed in between. A
// missing count raises the same error as one that is not open.
void ExcluirInventario(int Codigo, const QString& Definicao,
                       const std::function<void()>& AntesDeConfirmar) {
    auto conexao = framework::CriarConexaoTransacional(Definicao);
    Transacao tx(*conexao);
    VerificarInventarioAberto(*conexao, Codigo);
    conexao->ExecSQL(QStringLiteral("delete from TBINVENTARIO where INV_IDINVENTARIO = :Codigo"),
                     {Codigo});
    if (AntesDeConfirmar)
        AntesDeConfirmar();
    tx.Terminou();
    ConfirmarGravacaoInventario(*conexao);
}

// The stored procedure does the closing, and its effect is read back before the commit: unless the
// situation is now 'F', the error makes the guard undo what the procedure did. The second read
// needs no lock, as this transaction already holds the row.
void FecharInventario(int Codigo, const QString& Definicao) {
    auto conexao = framework::CriarConexaoTransacional(Definicao);
    Connection& c = *conexao;
    Transacao tx(c);
    if (SituacaoInventario(c, Codigo, true) != QStringLiteral("A"))
        throw DbError(kPrecisaAbertoFechar);
    c.ExecSQL(QStringLiteral("execute procedure PR_INVENTARIO_FECHAR(:Codigo)"), {Codigo});
    if (SituacaoInventario(c, Codigo, false) != QStringLiteral("F"))
        throw DbError(kFechamentoNaoRegistrado);
    tx.Terminou();
    c.Commit();
}

// The procedure does all the work and gives no code back, so the caller does not learn which count
// was created.
void CriarInventarioDoEstoque(const QDate& Data, const QString& Definicao,
                              const std::function<void()>& AntesDeConfirmar) {
    auto conexao = framework::CriarConexaoTransacional(Definicao);
    Transacao tx(*conexao);
    conexao->ExecSQL(QStringLiteral("execute procedure PROC_INVENTARIO_NOVO(:Data)"), {Data});
    if (AntesDeConfirmar)
        AntesDeConfirmar();
    tx.Terminou();
    ConfirmarGravacaoInventario(*conexao);
}

// Creates an open count and adds one item per reading, with unit, tax situation, rate and price
// taken from the product as it stands now. Header and items share one transaction, so a failure at
// one reading leaves no partial count.
int GravarContagensInventario(const QVector<TContagemInventario>& Contagens, const QDate& Data,
                              const QString& Definicao,
                              const std::function<void()>& AntesDeConfirmar) {
    auto conexao = framework::CriarConexaoTransacional(Definicao);
    Connection& c = *conexao;
    Transacao tx(c);
    const int codigo = int(c.GenId(QStringLiteral("GEN_TBINVENTARIO_ID")));
    // :Data appears twice in the text but is given once; it fills both the count date and the
    // print date.
    c.ExecSQL(QStringLiteral("insert into TBINVENTARIO (INV_IDINVENTARIO, INV_SITUACAO, "
                             "INV_DESCRICAO, INV_DTINVENTARIO, INV_DTIMPRESSAO) values (:Codigo, "
                             "'A', :Descricao, :Data, :Data)"),
              {codigo, DescricaoImportacaoInventario(Data), Data});
    Query item(c);
    // A taxed product with rate 0 is stored with 12, one with 18 keeps 18, and a product not taxed
    // keeps its own rate even when it is 0. A product code that does not exist selects no row, so
    // its reading adds no item and raises no error.
    item.SetSQL(QStringLiteral(
        "insert into TBINVENTARIOITEM (INVI_IDINVENTARIO, INVI_IDPRODUTO, INVI_IDUNIDADE, "
        "INVI_IDSITTRIBUTARIA, INVI_VLRICMS, INVI_QUANTIDADE, INVI_VLRUNITARIO) "
        "select :Codigo, P.PROD_IDPRODUTO, P.PROD_IDUNIDADE, P.PROD_IDSITTRIBUTARIA, "
        "iif(S.SIT_TRIBUTA = 'S' and P.PROD_ICMS = 0, 12, P.PROD_ICMS), :Quantidade, "
        "P.PROD_VLRCOMPRA from TBPRODUTO P left join TBSITTRIBUTARIA S on "
        "S.SIT_IDSITTRIBUTARIA = P.PROD_IDSITTRIBUTARIA where P.PROD_IDPRODUTO = :Produto"));
    // Prepared once, so the loop changes only the parameter values.
    item.Prepare();
    for (const TContagemInventario& k : Contagens) {
        item.SetParamValues({codigo, k.Quantidade, k.Produto});
        item.ExecSQL();
    }
    if (AntesDeConfirmar)
        AntesDeConfirmar();
    tx.Terminou();
    ConfirmarGravacaoInventario(c);
    return codigo;
}

}  // namespace products
