/*
 * Edits one promotion offline: Abrir reads it, with the products on offer, and closes the
 * connection; Gravar opens it again for one write transaction. FOriginal keeps the state as read
 * and FRascunho the edited one, while FMestre and FItens hold the cached rows from which the
 * writes are made. Since no lock is held during editing, Executar first locks the stored promotion
 * and compares it with FOriginal. It then checks the products, applies the cache and reads the
 * result back before the commit. Only a confirmed write renews the shared state.
 */
#include "products/promotions/store/sessao_promocao.h"

#include "platform/db/connection.h"
#include "platform/db/errors.h"
#include "platform/db/query.h"
#include "platform/db/write_transaction.h"

#include <algorithm>

namespace products {

using platform::base::Currency;
using platform::db::CachedTable;
using platform::db::Connection;
using platform::db::DbError;
using platform::db::Query;
using platform::db::WriteTransaction;
using namespace mensagens_promocao;

namespace {

// Ends with its condition because LerPromocaoGravada may append " with lock" directly to it.
const QString kSelectMestre = QStringLiteral(
    "select PRM_IDPROMOCAO, PRM_DESCRICAO, PRM_DTVALIDADE, PRM_IDUSUARIO, PRM_DTCADASTRO from "
    "TBPROMOCAO where PRM_IDPROMOCAO = :CODIGO");
// LerPromocaoGravada cuts this text at " order by" when it locks, so that spelling and its place
// at the end matter.
const QString kSelectItens = QStringLiteral(
    "select PRMI_IDPROMOCAO, PRMI_IDPRODUTO, PRMI_VLRPROMOCIONAL from TBPROMOCAO_ITEM where "
    "PRMI_IDPROMOCAO = :CODIGO order by PRMI_IDPRODUTO");

// Turns a failure to close into text, or drops it when falha is null. In Abrir's handler this
// keeps the error being rethrown from being replaced by one from closing.
void Fechar(Connection& c, QString* falha) {
    try {
        c.Close();
    } catch (const std::exception& e) {
        if (falha)
            *falha = platform::db::ErrorText(e);
    }
}

QVariant Quantia(Currency c) {
    return QVariant::fromValue(c);
}

}  // namespace

// Returns Codigo 0 when the promotion does not exist, before the lines are looked at. With Travar
// the rows stay locked until the transaction ends, so it belongs inside one.
TPromocao LerPromocaoGravada(Connection& Conexao, int Codigo, bool Travar) {
    TPromocao p;
    const QString trava = Travar ? QStringLiteral(" with lock") : QString();
    Query m(Conexao);
    m.Open(kSelectMestre + trava, {Codigo});
    if (m.Eof())
        return p;
    p.Codigo = m.FieldByName("PRM_IDPROMOCAO").AsInteger();
    p.Descricao = m.FieldByName("PRM_DESCRICAO").AsString();
    p.Validade = m.FieldByName("PRM_DTVALIDADE").AsDate();
    p.Usuario = m.FieldByName("PRM_IDUSUARIO").AsInteger();
    p.Cadastro = m.FieldByName("PRM_DTCADASTRO").AsDateTime();
    m.Close();
    // "order by" cannot go with "with lock"; the lock reads the rows in key order anyway.
    QString itens = kSelectItens;
    if (Travar)
        itens = itens.left(itens.indexOf(QStringLiteral(" order by"))) + trava;
    Query i(Conexao);
    i.Open(itens, {Codigo});
    while (!i.Eof()) {
        TProdutoPromocao item;
        item.Codigo = i.FieldByName("PRMI_IDPRODUTO").AsInteger();
        // Keeps a price that is null apart from a stored price of 0: only the null gives TemPreco
        // false.
        item.TemPreco = !i.FieldByName("PRMI_VLRPROMOCIONAL").IsNull();
        item.Preco = i.FieldByName("PRMI_VLRPROMOCIONAL").AsCurrency();
        p.Produtos.append(item);
        i.Next();
    }
    return p;
}

TPromocaoSessaoFireDAC::TPromocaoSessaoFireDAC(const QString& Definicao)
    : FConexao(framework::CriarConexaoTransacional(Definicao)),
      FMestre(QStringLiteral("TBPROMOCAO"), {QStringLiteral("PRM_IDPROMOCAO")}),
      FItens(QStringLiteral("TBPROMOCAO_ITEM"),
             {QStringLiteral("PRMI_IDPROMOCAO"), QStringLiteral("PRMI_IDPRODUTO")}) {
    FMestre.SetInsertNulls(true);
    FItens.SetInsertNulls(true);
}

TPromocaoSessaoFireDAC::~TPromocaoSessaoFireDAC() = default;

// Codigo above 0 opens a stored promotion; otherwise a new draft is started for Usuario. The
// connection is closed on success and on failure alike, so nothing stays locked while the user
// edits.
void TPromocaoSessaoFireDAC::Abrir(int Codigo, int Usuario) {
    try {
        FMestre.Load(*FConexao, kSelectMestre, {Codigo});
        FMestre.SetFieldSize(QStringLiteral("PRM_DESCRICAO"), 100);
        FItens.Load(*FConexao, kSelectItens, {Codigo});
        // Without this, opening again would append the products to the earlier list.
        FProdutos.clear();
        Query q(*FConexao);
        q.Open(
            QStringLiteral("select PROD_IDPRODUTO, PROD_DESCRICAO, PROD_VLRCOMPRA, "
                           "PROD_VLRUNITARIO from VW_PRODUTO_BUSCA where PROD_ATIVO = 'S' "
                           "order by PROD_DESCRICAO, PROD_IDPRODUTO"));
        while (!q.Eof()) {
            FProdutos.append({q.Fields(0).AsInteger(), q.Fields(1).AsString(),
                              q.Fields(2).AsCurrency(), q.Fields(3).AsCurrency()});
            q.Next();
        }
        q.Close();
        if (Codigo > 0) {
            if (FMestre.RowCount() == 0)
                throw DbError(kNaoDisponivel);
            // This is a second read after the cache was loaded. The promotion may have been
            // deleted in between, so its existence is checked again.
            FOriginal = LerPromocaoGravada(*FConexao, Codigo, false);
            if (FOriginal.Codigo != Codigo)
                throw DbError(kNaoDisponivel);
            FRascunho = FOriginal;
        } else {
            FOriginal = TPromocao();
            FRascunho = NovaPromocao(Usuario, QDateTime::currentDateTime());
        }
    } catch (...) {
        Fechar(*FConexao, nullptr);
        throw;
    }
    Fechar(*FConexao, nullptr);
}

TPromocao TPromocaoSessaoFireDAC::LerRascunho() const {
    return FRascunho;
}

void TPromocaoSessaoFireDAC::DefinirRascunho(const TPromocao& Rascunho) {
    FRascunho = Rascunho;
    // The draft keeps the code of the promotion that was opened, whatever code the caller passes
    // in; for a new one it stays 0.
    FRascunho.Codigo = FOriginal.Codigo;
}

// The cache is rebuilt from the rows as read on every attempt, so that a rejected save
// leaves nothing behind for the next one.
void TPromocaoSessaoFireDAC::PrepararCache(const TPromocao& Promocao, bool Excluir, int Codigo) {
    FMestre.CancelChanges();
    FItens.CancelChanges();
    if (Excluir) {
        // Goes from the last row to the first so that a deletion does not shift the rows still to
        // be visited.
        for (int r = FItens.RowCount() - 1; r >= 0; --r)
            FItens.DeleteRow(r);
        if (FMestre.RowCount() > 0)
            FMestre.DeleteRow(0);
        return;
    }
    // A new promotion has no row loaded, so one is added; an existing one is changed in place.
    if (FMestre.RowCount() == 0)
        FMestre.AppendRow();
    FMestre.SetValue(0, QStringLiteral("PRM_IDPROMOCAO"), Codigo);
    FMestre.SetValue(0, QStringLiteral("PRM_DESCRICAO"), Promocao.Descricao);
    FMestre.SetValue(0, QStringLiteral("PRM_DTVALIDADE"),
                     Promocao.Validade.isValid() ? QVariant(Promocao.Validade) : QVariant());
    FMestre.SetValue(0, QStringLiteral("PRM_IDUSUARIO"), Promocao.Usuario);
    FMestre.SetValue(0, QStringLiteral("PRM_DTCADASTRO"),
                     Promocao.Cadastro.isValid() ? QVariant(Promocao.Cadastro) : QVariant());
    // Brings the cached lines in step with the promotion by product. With 10 and 11 stored and 11
    // and 12 informed, 10 is deleted here, and the next loop updates 11 and appends 12.
    for (int r = FItens.RowCount() - 1; r >= 0; --r) {
        const int produto = FItens.Value(r, QStringLiteral("PRMI_IDPRODUTO")).toInt();
        const bool fica =
            std::any_of(Promocao.Produtos.begin(), Promocao.Produtos.end(),
                        [&](const TProdutoPromocao& p) { return p.Codigo == produto; });
        if (!fica)
            FItens.DeleteRow(r);
    }
    for (const TProdutoPromocao& p : Promocao.Produtos) {
        int linha = -1;
        for (int r = 0; r < FItens.RowCount(); ++r) {
            if (FItens.Value(r, QStringLiteral("PRMI_IDPRODUTO")).toInt() == p.Codigo) {
                linha = r;
                break;
            }
        }
        // A line found by its product already has the right key; only an added one needs it set.
        if (linha < 0) {
            linha = FItens.AppendRow();
            FItens.SetValue(linha, QStringLiteral("PRMI_IDPRODUTO"), p.Codigo);
        }
        FItens.SetValue(linha, QStringLiteral("PRMI_IDPROMOCAO"), Codigo);
        FItens.SetValue(linha, QStringLiteral("PRMI_VLRPROMOCIONAL"),
                        p.TemPreco ? Quantia(p.Preco) : QVariant());
    }
}

// Locks the products in ascending code (so that two sessions never wait on each other in
// opposite orders) and refuses a product that another promotion in force holds.
void TPromocaoSessaoFireDAC::ConferirProdutos(const TPromocao& Promocao) {
    // Sorts a copy, so the promotion keeps its line order.
    QVector<TProdutoPromocao> produtos = Promocao.Produtos;
    std::sort(
        produtos.begin(), produtos.end(),
        [](const TProdutoPromocao& a, const TProdutoPromocao& b) { return a.Codigo < b.Codigo; });
    Query trava(*FConexao);
    Query sobreposicao(*FConexao);
    for (const TProdutoPromocao& p : produtos) {
        // The lock lasts until the transaction ends, so two saves with a product in common cannot
        // both get past this point at the same time.
        trava.Open(
            QStringLiteral(
                "select PROD_IDPRODUTO from TBPRODUTO where PROD_IDPRODUTO = :CODIGO with lock"),
            {p.Codigo});
        const bool existe = !trava.Eof();
        trava.Close();
        if (!existe)
            throw DbError(kProdutoIndisponivel.arg(p.Codigo));
        // Another promotion counts only while its validity lies after today; one that ends today
        // does not block. If the promotion being saved has itself run out, a product stored in it
        // at the same price passes: with 5.00 stored, 5.00 is accepted and 6.00 is refused. The
        // latest validity comes first, so that is the one named in the message. The values follow
        // the order in which the parameter names first appear, one for each name.
        sobreposicao.Open(
            QStringLiteral(
                "select first 1 P.PRM_DESCRICAO, P.PRM_DTVALIDADE from TBPROMOCAO P "
                "join TBPROMOCAO_ITEM I on I.PRMI_IDPROMOCAO = P.PRM_IDPROMOCAO "
                "where I.PRMI_IDPRODUTO = :PRODUTO and P.PRM_IDPROMOCAO <> :PROMOCAO "
                "and P.PRM_DTVALIDADE > current_date "
                "and (cast(:VALIDADE as date) > current_date or not exists (select 1 from "
                "TBPROMOCAO_ITEM X where X.PRMI_IDPROMOCAO = :PROMOCAO and X.PRMI_IDPRODUTO = "
                ":PRODUTO and X.PRMI_VLRPROMOCIONAL = :PRECO)) "
                "order by P.PRM_DTVALIDADE desc"),
            {p.Codigo, FOriginal.Codigo,
             Promocao.Validade.isValid() ? QVariant(Promocao.Validade) : QVariant(),
             p.TemPreco ? Quantia(p.Preco) : QVariant()});
        if (!sobreposicao.Eof()) {
            // Both values are taken out before the query is closed.
            const QString outra = sobreposicao.Fields(0).AsString();
            const QString validade =
                sobreposicao.Fields(1).AsDate().toString(QStringLiteral("dd/MM/yyyy"));
            sobreposicao.Close();
            // The description and the date go in with one call, so a description that itself
            // contains "%3" is not filled in with the date.
            throw DbError(kSobreposicao.arg(p.Codigo).arg(outra, validade));
        }
        sobreposicao.Close();
    }
}

// Does the work inside Gravar's transaction and throws on each refusal, which makes Gravar roll
// back. Codigo comes in as the promotion's code and leaves as the generated one for a new
// promotion.
void TPromocaoSessaoFireDAC::Executar(const TPromocao& Promocao, bool Excluir, int& Codigo) {
    if (FOriginal.Codigo > 0) {
        // The lock keeps other sessions from changing the promotion between this comparison and
        // the commit. If it was deleted meanwhile, the read gives code 0 and the comparison fails
        // too.
        const TPromocao atual = LerPromocaoGravada(*FConexao, FOriginal.Codigo, true);
        if (!MesmaPromocao(atual, FOriginal))
            throw DbError(kAlteradaOutraSessao);
    }
    if (!Excluir && !Promocao.Produtos.isEmpty())
        ConferirProdutos(Promocao);
    // Generator values are not returned on rollback, so a rejected save leaves a gap in the codes.
    if (!Excluir && FOriginal.Codigo == 0)
        Codigo = int(FConexao->GenId(QStringLiteral("GEN_TBPROMOCAO_ID")));
    else if (!Excluir)
        Codigo = FOriginal.Codigo;
    PrepararCache(Promocao, Excluir, Codigo);
    try {
        // Deletes run from the lines to the promotion and writes from the promotion to the lines,
        // so no line is ever without its promotion row in between.
        FItens.ApplyDeletes(*FConexao);
        FMestre.ApplyDeletes(*FConexao);
        FMestre.ApplyWrites(*FConexao);
        FItens.ApplyWrites(*FConexao);
    } catch (const std::exception& e) {
        throw DbError(kFalhaAplicar + platform::db::ErrorText(e));
    }
    // Reads back within the same transaction, so a difference can still be rolled back.
    const TPromocao gravada = LerPromocaoGravada(*FConexao, Codigo, false);
    if (Excluir) {
        // Counted separately because the read above stops when the promotion row is gone and would
        // not show lines left behind.
        const int itens = FConexao
                              ->ExecScalar(QStringLiteral("select count(*) from TBPROMOCAO_ITEM "
                                                          "where PRMI_IDPROMOCAO = :CODIGO"),
                                           {Codigo})
                              .toInt();
        if (gravada.Codigo != 0 || itens != 0)
            throw DbError(kAindaPresente);
    } else {
        TPromocao esperada = Promocao;
        // A new promotion still carries code 0 and would otherwise differ from its stored row by
        // the code alone.
        esperada.Codigo = Codigo;
        if (!MesmaPromocao(gravada, esperada))
            throw DbError(kDivergem);
    }
}

TResultadoGravacaoPromocao TPromocaoSessaoFireDAC::Gravar(const TPromocao& Promocao, bool Excluir) {
    TResultadoGravacaoPromocao r;
    r.Codigo = Promocao.Codigo;
    // Declared outside the try so that the handler can ask it about the commit and roll it back.
    WriteTransaction tx(*FConexao);
    try {
        FConexao->Open();
        tx.Start();
        int codigo = Promocao.Codigo;
        Executar(Promocao, Excluir, codigo);
        // Set only after Executar succeeds, so a rejected new promotion is reported with code 0
        // and not with a number that was never stored.
        r.Codigo = codigo;
        // Runs with everything written but nothing committed; an exception thrown here leads to
        // the rollback.
        if (FAntesDeConfirmar)
            FAntesDeConfirmar();
        tx.Commit();
        r.Estado = TEstadoGravacaoPromocao::gpConfirmada;
    } catch (const std::exception& e) {
        r.Estado = TEstadoGravacaoPromocao::gpRejeitada;
        r.Mensagem = platform::db::ErrorText(e);
        // Once the commit has been requested, an error no longer proves that nothing was written,
        // so the outcome becomes undetermined instead of rejected.
        if (tx.CommitRequested()) {
            r.Estado = TEstadoGravacaoPromocao::gpIndeterminada;
            r.Mensagem = kCommitSemConfirmacao + r.Mensagem;
        }
        // An empty text means the rollback went through. Otherwise even a failure before the
        // commit ends as undetermined.
        const QString falhaRollback = tx.Rollback();
        if (!falhaRollback.isEmpty()) {
            r.Estado = TEstadoGravacaoPromocao::gpIndeterminada;
            r.Mensagem += kFalhaRollback + falhaRollback;
        }
        FMestre.CancelChanges();
        FItens.CancelChanges();
    }
    if (r.Estado == TEstadoGravacaoPromocao::gpConfirmada) {
        // The commit is done, so an error from here on adds to the message but leaves the state
        // confirmed.
        try {
            // Makes the written rows the new starting point, to which the CancelChanges of the
            // next save returns.
            FMestre.AcceptChanges();
            FItens.AcceptChanges();
            // Takes the values as stored for the next comparison. After a deletion nothing is
            // found, so both states become empty with code 0.
            FOriginal = LerPromocaoGravada(*FConexao, r.Codigo, false);
            FRascunho = FOriginal;
        } catch (const std::exception& e) {
            r.Mensagem += kReabrir + platform::db::ErrorText(e);
        }
    }
    QString falha;
    Fechar(*FConexao, &falha);
    // A failed close is only added to the message; the outcome of the write stands.
    if (!falha.isEmpty())
        r.Mensagem = (r.Mensagem + kFalhaLiberar + falha).trimmed();
    return r;
}

}  // namespace products
