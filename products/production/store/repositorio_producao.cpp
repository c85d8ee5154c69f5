/*
 * Saves, closes, reopens and deletes production orders on Firebird. Each operation hands its steps
 * to Executar, which runs them in one transaction, so stock movements and the order's state change
 * together or not at all. Work on an existing order begins with VerificarSituacaoOrdem, whose row
 * lock holds the open or closed state steady until the end. The closing date is that state:
 * Processar sets or clears it after the movements are posted.
 */
#include "products/production/store/repositorio_producao.h"

#include "platform/db/connection.h"
#include "platform/db/errors.h"
#include "platform/db/query.h"
#include "products/production/store/gravacao_documento.h"
#include "products/production/store/movimento_documento.h"

#include <QDate>

namespace products {

using platform::base::Currency;
using platform::db::DbError;
using namespace mensagens_producao;

namespace {

// An invalid date is bound as null, both when stored and when compared with the date read earlier.
QVariant DataOuNula(const QDateTime& d) {
    return d.isValid() ? QVariant(d) : QVariant();
}

// An empty observation is stored as null, which loading turns back into empty text.
QVariant Texto(const QString& t) {
    return t.isEmpty() ? QVariant() : QVariant(t);
}

}  // namespace

void VerificarSituacaoOrdem(platform::db::Connection& c, int Codigo, bool Fechada) {
    // A missing order and one in the other state get the same message, because for the user both
    // mean that the screen is out of date.
    const std::optional<bool> fechada = DocumentoFechado(c, kTabelasOrdem, Codigo);
    if (!fechada || *fechada != Fechada)
        throw DbError(kSituacao);
}

template <class F>
void TRepositorioProducao::Executar(F&& Passos) {
    // Errors raised by the steps pass through unchanged; a failing commit alone becomes the
    // indeterminate exception, since the order may or may not have been stored.
    ExecutarGravacaoDocumento<EOperacaoProducaoIndeterminada>(
        FDefinicao, FAntesDeConfirmar, std::forward<F>(Passos), kIndeterminada);
}

// The nullable manufacturing date is compared with is not distinct from, because a plain equals
// between two nulls would match no row and refuse an unchanged order. The observation needs an
// extra case: loading shows null as empty, so an empty original sets ObservacaoVazia to 1 and also
// matches a stored null.
int TRepositorioProducao::Gravar(const TOrdemProducao& Original, const TOrdemProducao& Ordem) {
    // The update only while the stored header is still the one read.
    const TCabecalhoGravado cabecalho{
        QStringLiteral(
            "update TB_PRODUCAO set DT_CADASTRO = :Cadastro, DT_FABRICACAO = :Fabricacao, "
            "ID_PRODUTO = :Produto, QUANT_PRODUZIDA = :Quantidade, OBSERVACAO = :Observacao "
            "where ID_PRODUCAO = :Codigo and DT_CADASTRO = :CadastroAnterior and "
            "DT_FABRICACAO is not distinct from :FabricacaoAnterior and ID_PRODUTO = "
            ":ProdutoAnterior and QUANT_PRODUZIDA = :QuantidadeAnterior and (OBSERVACAO is "
            "not distinct from :ObservacaoAnterior or (OBSERVACAO is null and "
            ":ObservacaoVazia = 1))"),
        {Ordem.Cadastro, DataOuNula(Ordem.Fabricacao), Ordem.Produto, Ordem.Quantidade,
         Texto(Ordem.Observacao), Ordem.Codigo, Original.Cadastro, DataOuNula(Original.Fabricacao),
         Original.Produto, Original.Quantidade, Original.Observacao,
         Original.Observacao.isEmpty() ? 1 : 0},
        QStringLiteral(
            "insert into TB_PRODUCAO (ID_PRODUCAO, DT_CADASTRO, DT_FABRICACAO, ID_PRODUTO, "
            "QUANT_PRODUZIDA, OBSERVACAO) values (:Codigo, :Cadastro, :Fabricacao, :Produto, "
            ":Quantidade, :Observacao)"),
        {Ordem.Cadastro, DataOuNula(Ordem.Fabricacao), Ordem.Produto, Ordem.Quantidade,
         Texto(Ordem.Observacao)}};
    // The check runs for existing orders, and its false demands an open one: a closed order has
    // already moved stock by its stored quantities.
    const TRegrasGravacao regras{
        [](platform::db::Connection& c, int codigo) { VerificarSituacaoOrdem(c, codigo, false); },
        kAlterada, kInsumosAlterados};
    // Filled inside the transaction and returned after Executar ends, so a caller receives the
    // number once the commit has succeeded.
    int codigo = 0;
    Executar([&](platform::db::Connection& c) {
        codigo = GravarDocumento(c, kTabelasOrdem, Ordem.Codigo, regras, cabecalho,
                                 Original.Insumos, Ordem.Insumos);
    });
    return codigo;
}

void TRepositorioProducao::Processar(int Codigo, bool Retornar, const QString& Usuario,
                                     const QString& Terminal) {
    Executar([&](platform::db::Connection& c) {
        // Retornar doubles as the expected state: closing an order needs it open (false),
        // reversing needs it closed (true). This stops the same order from being posted twice.
        VerificarSituacaoOrdem(c, Codigo, Retornar);
        platform::db::Query q(c);
        // The row was locked just above and so exists, which is why its fields are read without
        // testing Eof.
        q.Open("select ID_PRODUTO, QUANT_PRODUZIDA from TB_PRODUCAO where ID_PRODUCAO = :Codigo",
               {Codigo});
        const int produto = q.Fields(0).AsInteger();
        const Currency quantidade = q.Fields(1).AsCurrency();
        q.Close();
        // Every product row of the order locked in ascending code before any movement.
        q.Open(
            "select PROD_IDPRODUTO from TBPRODUTO where PROD_IDPRODUTO = :Produto or "
            "PROD_IDPRODUTO in (select ID_PRODUTO from TB_PRODUCAO_ITEM where ID_PRODUCAO = "
            ":Codigo) order by PROD_IDPRODUTO with lock",
            {produto, Codigo});
        // Rows are locked as they are fetched, so the result is read to its end although no value
        // is used.
        while (!q.Eof())
            q.Next();
        q.Close();
        // The balance is checked just when closing, and then unless the first company's setting is
        // S.
        bool verificar = false;
        if (!Retornar)
            verificar = c.ExecScalar(
                             "select first 1 EMP_VENDESEMESTOQUE from TBEMPRESA order by "
                             "EMP_IDEMPRESA")
                            .toString() != QLatin1String("S");
        const QString estorno = QStringLiteral("ESTORNO DE PRODUCAO");
        // Closing posts the product as type 90 and its components as 91; reversing swaps the two.
        // For 2 units of product 5 using 1 of product 7, closing writes 90 for 2 of 5 and 91 for 1
        // of 7. Component quantities are already totals for the order, so they are not multiplied
        // again.
        LancarEstoqueDocumento(c, produto, Retornar ? 91 : 90, quantidade, Usuario, Terminal,
                               Retornar ? estorno : QStringLiteral("ENTRADA DE PRODUCAO"), false);
        for (const TInsumoProducao& i : LerItensDocumento(c, kTabelasOrdem, Codigo))
            LancarEstoqueDocumento(
                c, i.Produto, Retornar ? 90 : 91, i.Quantidade, Usuario, Terminal,
                Retornar ? estorno : QStringLiteral("SAIDA PARA PRODUCAO"), verificar);
        // The date is today at midnight when closing and null when reversing, which makes the
        // order open again for saving, deleting or a new closing.
        c.ExecSQL("update TB_PRODUCAO set DT_FECHAMENTO = :Data where ID_PRODUCAO = :Codigo",
                  {Retornar ? QVariant() : QVariant(QDateTime(QDate::currentDate(), QTime(0, 0))),
                   Codigo});
    });
}

void TRepositorioProducao::Excluir(int Codigo) {
    Executar([&](platform::db::Connection& c) {
        // Deleting demands an open order; a closed one must be reversed first, so that its stock
        // movements are balanced before the order disappears.
        VerificarSituacaoOrdem(c, Codigo, false);
        ExcluirCabecalhoDocumento(c, kTabelasOrdem, Codigo);
    });
}

std::unique_ptr<IRepositorioProducao> CriarRepositorioProducao(const QString& Definicao) {
    return std::make_unique<TRepositorioProducao>(Definicao);
}

}  // namespace products
