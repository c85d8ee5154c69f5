/*
 * Writes, closes, deletes and loads butcher routines. The work common to documents is left to
 * shared helpers, and this code supplies the table names, the header statements, the messages and
 * the steps of a closing. Writes run as callbacks inside ExecutarGravacaoDocumento, which also
 * receives the action to run before the commit. Closing is the one-way step: it moves stock and
 * sets DT_FECHAMENTO, after which saving, deleting and closing again are refused.
 */
#include "products/butcher/store/repositorio_rotina_acougue.h"

#include "platform/db/connection.h"
#include "platform/db/errors.h"
#include "platform/db/query.h"
#include "products/production/store/gravacao_documento.h"
#include "products/production/store/movimento_documento.h"

namespace products {

using platform::base::Currency;
using platform::db::DbError;
using platform::db::Query;
using namespace mensagens_rotina;

namespace {

// Saving, deleting and loading all take their tables from here, so they cannot drift apart. The
// statements written out in this code repeat the names and must be changed along with it.
const TTabelasDocumento kTabelas{QStringLiteral("TB_PRODUTO_DESMEMBRAVEL"),
                                 QStringLiteral("ID_PRODUTO_DESMEMBRAVEL"),
                                 QStringLiteral("TB_PRODUTO_DESMEMBRAVEL_ITEM")};

// An invalid date is bound as null, both when it is stored and when it is compared with the stored
// one.
QVariant DataOuNula(const QDateTime& d) {
    return d.isValid() ? QVariant(d) : QVariant();
}

// An empty answer is refused just like a closed routine; only a definite false lets the write go
// on.
void VerificarRotinaAberta(platform::db::Connection& c, int Codigo, const QString& Mensagem) {
    const std::optional<bool> fechada = DocumentoFechado(c, kTabelas, Codigo);
    if (!fechada || *fechada)
        throw DbError(Mensagem);
}

// The header as stored: the update only while the stored header is still the one read (the
// registration date stays).
TCabecalhoGravado CabecalhoRotina(const TRotinaAcougue& Original, const TRotinaAcougue& r) {
    // Unit cost and loss are worked out again from the routine being saved, so the stored columns
    // agree with its weight, cost and cuts. With 1000 over 300 kg and cuts of 95 kg they become
    // 3,33 and 205.
    const QVariant unitario = QVariant::fromValue(CustoUnitarioRotina(r.CustoTotal, r.PesoTotal));
    const QVariant perda = QVariant::fromValue(PerdaRotina(r));
    const QVariant peso = QVariant::fromValue(r.PesoTotal);
    const QVariant custo = QVariant::fromValue(r.CustoTotal);
    const QVariant execucao = DataOuNula(r.Execucao);
    // Values are listed in the order of the parameter names. The last four update values come from
    // Original and guard the row: if another workstation has changed the cost from 1000 to 999, no
    // row matches. The execution date may be null, and a plain equals sign would never match null
    // with null. The insert's values start at :Cadastro, so the code for its first parameter has
    // to be put in front by the helper.
    return {QStringLiteral("update TB_PRODUTO_DESMEMBRAVEL set DT_FABRICACAO = :Execucao, "
                           "ID_PRODUTO = :Produto, QUANT_PERCA = :Perda, QUANT_TOTAL = :Peso, "
                           "CUSTO_TOTAL = :Custo, CUSTO_UNIT = :Unitario where "
                           "ID_PRODUTO_DESMEMBRAVEL = :Codigo and DT_FABRICACAO is not distinct "
                           "from :ExecucaoAnterior and ID_PRODUTO = :ProdutoAnterior and "
                           "QUANT_TOTAL = :PesoAnterior and CUSTO_TOTAL = :CustoAnterior"),
            {execucao, r.Produto, perda, peso, custo, unitario, r.Codigo,
             DataOuNula(Original.Execucao), Original.Produto,
             QVariant::fromValue(Original.PesoTotal), QVariant::fromValue(Original.CustoTotal)},
            QStringLiteral("insert into TB_PRODUTO_DESMEMBRAVEL (ID_PRODUTO_DESMEMBRAVEL, "
                           "DT_CADASTRO, DT_FABRICACAO, ID_PRODUTO, QUANT_PRODUZIDA, QUANT_PERCA, "
                           "QUANT_TOTAL, CUSTO_TOTAL, CUSTO_UNIT) values (:Codigo, :Cadastro, "
                           ":Execucao, :Produto, 1, :Perda, :Peso, :Custo, :Unitario)"),
            {r.Cadastro, execucao, r.Produto, perda, peso, custo, unitario}};
}

}  // namespace

int TRepositorioRotinaAcougue::Gravar(const TRotinaAcougue& Original, const TRotinaAcougue& r) {
    // Two separate messages let the user know whether the header or the cuts were changed since
    // they were read.
    const TRegrasGravacao regras{
        [](platform::db::Connection& c, int codigo) { VerificarRotinaAberta(c, codigo, kAberta); },
        kAlterada, kCortesAlterados};
    int codigo = 0;
    ExecutarGravacaoDocumento<EGravacaoRotinaIndeterminada>(
        FDefinicao, FAntesDeConfirmar,
        [&](platform::db::Connection& c) {
            // The number is assigned inside the callback but returned after it has finished, so a
            // failed save leaves by exception and never hands out a number.
            codigo = GravarDocumento(c, kTabelas, r.Codigo, regras, CabecalhoRotina(Original, r),
                                     Original.Cortes, r.Cortes);
        },
        kIndeterminada);
    return codigo;
}

void TRepositorioRotinaAcougue::Excluir(int Codigo) {
    ExecutarGravacaoDocumento<EGravacaoRotinaIndeterminada>(
        FDefinicao, FAntesDeConfirmar,
        [&](platform::db::Connection& c) {
            // The check shares the transaction with the deletion, so its answer and the deletion
            // stand or fall together.
            VerificarRotinaAberta(c, Codigo, kAberta);
            ExcluirCabecalhoDocumento(c, kTabelas, Codigo);
        },
        kIndeterminada);
}

void TRepositorioRotinaAcougue::Processar(int Codigo, bool AtualizarCusto, const QString& Usuario,
                                          const QString& Terminal) {
    ExecutarGravacaoDocumento(FDefinicao, FAntesDeConfirmar, [&](platform::db::Connection& c) {
        Query q(c);
        // The lock is taken before anything is written. Without it two workstations could both
        // find the routine open and both post its stock movements. A missing routine gets the same
        // message as a closed one.
        q.Open(
            "select ID_PRODUTO, QUANT_TOTAL, DT_FECHAMENTO from TB_PRODUTO_DESMEMBRAVEL where "
            "ID_PRODUTO_DESMEMBRAVEL = :Codigo with lock",
            {Codigo});
        if (q.Eof() || !q.Fields(2).IsNull())
            throw DbError(kAbertaFechamento);
        // The values are copied out first because q is closed here and opened again for the recipe
        // costs.
        const int produto = q.Fields(0).AsInteger();
        const Currency peso = q.Fields(1).AsCurrency();
        q.Close();
        // The whole weight leaves, loss included: for a piece of 100 with cuts of 60 and 35, 100
        // goes out and 95 comes in, and the loss of 5 remains as the difference.
        LancarEstoqueDocumento(c, produto, 93, peso, Usuario, Terminal,
                               QStringLiteral("SAIDA PARA DESMEMBRAMENTO"), false);
        // The cuts are read back from the database, so the movements follow what was saved and not
        // what a screen still holds.
        for (const TCorteRotinaAcougue& corte : LerItensDocumento(c, kTabelas, Codigo))
            LancarEstoqueDocumento(c, corte.Produto, 92, corte.Quantidade, Usuario, Terminal,
                                   QStringLiteral("ENTRADA DE DESMEMBRAMENTO"), false);
        if (AtualizarCusto) {
            // LerItens reads pairs of product and quantity, so in this loop custo.Quantidade holds
            // the unit cost from the second column.
            q.Open(
                "select ID_PRODUTO, VLR_CUSTO_UNITARIO from PR_RECEITA_PRODUTO_DESMEMBRAVEL("
                ":Codigo)",
                {Codigo});
            // Every product change is marked for synchronisation with its change time.
            for (const TItemDocumento& custo : LerItens(q))
                c.ExecSQL(
                    "update TBPRODUTO set PROD_VLRCOMPRA = :Custo, PROD_SINCRONIZADO = 'N', "
                    "PROD_DTALTERACAO = current_timestamp where PROD_IDPRODUTO = :Produto",
                    {QVariant::fromValue(custo.Quantidade), custo.Produto});
        }
        // The condition on a null date and the count of one are a last guard: any other count
        // throws, and the movements and prices written above are rolled back with it.
        if (c.ExecSQL("update TB_PRODUTO_DESMEMBRAVEL set DT_FECHAMENTO = current_date where "
                      "ID_PRODUTO_DESMEMBRAVEL = :Codigo and DT_FECHAMENTO is null",
                      {Codigo}) != 1)
            throw DbError(kFechamentoNaoRegistrado);
    });
}

// Callers receive the interface, which is enough for saving. Excluir and Processar belong to the
// concrete class and are reached through the two functions below, whose short-lived repository has
// no action before the commit.
std::unique_ptr<IRepositorioRotinaAcougue> CriarRepositorioRotinaAcougue(const QString& Definicao) {
    return std::make_unique<TRepositorioRotinaAcougue>(Definicao);
}

void ExcluirRotinaAcougue(int Codigo, const QString& Definicao) {
    TRepositorioRotinaAcougue(Definicao).Excluir(Codigo);
}

void ProcessarRotinaAcougue(int Codigo, bool AtualizarCusto, const QString& Usuario,
                            const QString& Terminal, const QString& Definicao) {
    TRepositorioRotinaAcougue(Definicao).Processar(Codigo, AtualizarCusto, Usuario, Terminal);
}

// The two member pointers tell the shared loader where this type keeps its date and its cuts. The
// lambda fills in what is particular to a butcher routine from columns 5 and 6, so a column added
// earlier in the select would shift them.
TRotinaAcougue CarregarRotinaAcougue(int Codigo, const QString& Definicao) {
    return CarregarDocumento<TRotinaAcougue>(
        Definicao, kTabelas,
        QStringLiteral("select ID_PRODUTO_DESMEMBRAVEL, DT_CADASTRO, DT_FABRICACAO, "
                       "DT_FECHAMENTO, ID_PRODUTO, QUANT_TOTAL, CUSTO_TOTAL from "
                       "TB_PRODUTO_DESMEMBRAVEL where ID_PRODUTO_DESMEMBRAVEL = :Codigo"),
        Codigo, &TRotinaAcougue::Execucao, &TRotinaAcougue::Cortes,
        [](const Query& q, TRotinaAcougue& r) {
            r.PesoTotal = q.Fields(5).AsCurrency();
            r.CustoTotal = q.Fields(6).AsCurrency();
        });
}

QVector<TCorteRotinaAcougue> CarregarReceitaDesmembramento(int Produto, const QString& Definicao) {
    auto conexao = framework::CriarConexaoFireDAC(Definicao);
    Query q(*conexao);
    q.Open(
        "select ID_PRODUTO, QUANTIDADE from TB_PRODUTO_DESMEMBRAVEL_RECEITA where "
        "ID_PRODUTO_DESMEMBRAVEL_RECEITA = :Produto order by ID_PRODUTO",
        {Produto});
    // A product without a recipe gives an empty list. The pairs come back in the type used for a
    // routine's cuts, so they can serve as such directly.
    return LerItens(q);
}

}  // namespace products
