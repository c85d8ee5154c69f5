/*
 * Reads and replaces the fiscal benefit codes of a product, one per CST, with an optimistic check
 * against the list the user first loaded. GravarBeneficiosFiscais filters out codes that are too
 * long and hands the rest to Gravar, which locks the product, reads the list again through Ler,
 * compares it with Original and rewrites the rows in one transaction. Carregar and Gravar share
 * the connection FConexao and close it before they return. Gravar reports failures through its
 * result and message, while Carregar throws them.
 */
#include "products/product/store/beneficio_fiscal.h"

#include "platform/db/connection.h"
#include "platform/db/errors.h"
#include "platform/db/query.h"
#include "platform/db/write_transaction.h"

namespace products {

using framework::TConfirmacaoCadastro;
using platform::db::DbError;
using platform::db::Query;
using namespace mensagens_beneficio_fiscal;

TRepositorioBeneficioFiscalProdutoFireDAC::TRepositorioBeneficioFiscalProdutoFireDAC(
    const QString& Definicao)
    : FConexao(framework::CriarConexaoTransacional(Definicao)) {}

TRepositorioBeneficioFiscalProdutoFireDAC::~TRepositorioBeneficioFiscalProdutoFireDAC() = default;

QVector<TBeneficioFiscalProduto> TRepositorioBeneficioFiscalProdutoFireDAC::Ler(int Produto) {
    QVector<TBeneficioFiscalProduto> r;
    Query q(*FConexao);
    // The product condition belongs to the join: in a where clause it would drop each CST without
    // a code for this product, and the positions compared in Gravar would no longer cover the
    // whole CST table.
    q.Open(QStringLiteral("select C.CSTB_IDCSTB, C.CSTB_DESCRICAO, B.CBENEF from TBCSTB C left "
                          "join TB_PRODUTO_CBENEF B on B.CST = C.CSTB_IDCSTB and B.ID_PRODUTO = "
                          ":PRODUTO order by C.CSTB_IDCSTB"),
           {Produto});
    while (!q.Eof()) {
        r.append({q.Fields(0).AsString().trimmed(), q.Fields(1).AsString().trimmed(),
                  q.Fields(2).IsNull() ? QString() : q.Fields(2).AsString()});
        q.Next();
    }
    q.Close();
    return r;
}

QVector<TBeneficioFiscalProduto> TRepositorioBeneficioFiscalProdutoFireDAC::Carregar(int Produto) {
    try {
        QVector<TBeneficioFiscalProduto> r = Ler(Produto);
        FConexao->Close();
        return r;
    } catch (...) {
        // A second failure while closing is swallowed so that the caller gets the error that
        // started it.
        try {
            FConexao->Close();
        } catch (...) {
        }
        throw;
    }
}

TConfirmacaoCadastro TRepositorioBeneficioFiscalProdutoFireDAC::Gravar(
    int Produto, const QVector<TBeneficioFiscalProduto>& Original,
    const QVector<TBeneficioFiscalProduto>& Alterado, QString& Mensagem) {
    Mensagem.clear();
    TConfirmacaoCadastro resultado = TConfirmacaoCadastro::ccRejeitada;
    bool commitPedido = false;
    try {
        FConexao->StartTransaction();
        Query q(*FConexao);
        // The lock holds the product row until the transaction ends, so two saves of the same
        // product cannot interleave between the comparison and the rewrite.
        q.Open(
            QStringLiteral(
                "select PROD_IDPRODUTO from TBPRODUTO where PROD_IDPRODUTO = :PRODUTO with lock"),
            {Produto});
        const bool existe = !q.Eof();
        q.Close();
        if (!existe)
            throw DbError(kProdutoIndisponivel);
        const QVector<TBeneficioFiscalProduto> atual = Ler(Produto);
        // Checked before the loop, which indexes both lists with the same i; a CST added or
        // removed since the load also ends here.
        if (atual.size() != Original.size())
            throw DbError(kCSTsAlterados);
        // Both lists come in CST order, so equal positions must hold the same CST. The description
        // is not compared, and a null code equals an empty one.
        for (int i = 0; i < atual.size(); ++i)
            if (atual[i].CST != Original[i].CST || atual[i].Codigo != Original[i].Codigo)
                throw DbError(kBeneficiosAlterados);
        FConexao->ExecSQL(
            QStringLiteral("delete from TB_PRODUTO_CBENEF where ID_PRODUTO = :PRODUTO"), {Produto});
        // All old rows are gone by now, so skipping a blank entry is what removes its code.
        for (const TBeneficioFiscalProduto& b : Alterado) {
            if (b.Codigo.trimmed().isEmpty())
                continue;
            const int linhas = FConexao->ExecSQL(
                QStringLiteral("insert into TB_PRODUTO_CBENEF (ID_PRODUTO, CST, CBENEF) values "
                               "(:PRODUTO, :CST, :CBENEF)"),
                {Produto, b.CST, b.Codigo});
            if (linhas != 1)
                throw DbError(kInsercaoNaoConfirmada.arg(b.CST));
        }
        // Set before the hook and the commit: from here on a failure can no longer prove that
        // nothing was stored, so it counts as undetermined instead of rejected.
        commitPedido = true;
        if (AntesDeConfirmar)
            AntesDeConfirmar();
        FConexao->Commit();
        resultado = TConfirmacaoCadastro::ccConfirmada;
    } catch (const std::exception& e) {
        if (commitPedido) {
            resultado = TConfirmacaoCadastro::ccIndeterminada;
            Mensagem = kGravacaoIndeterminada;
        } else {
            resultado = TConfirmacaoCadastro::ccRejeitada;
            Mensagem = platform::db::ErrorText(e);
        }
        try {
            // Once the commit was requested no rollback is tried, as the transaction may already
            // be finished on the server.
            if (FConexao->InTransaction() && !commitPedido)
                FConexao->Rollback();
        } catch (const std::exception& r) {
            resultado = TConfirmacaoCadastro::ccIndeterminada;
            Mensagem +=
                QStringLiteral(" Falha ao encerrar a transação: ") + platform::db::ErrorText(r);
        }
    }
    try {
        FConexao->Close();
    } catch (const std::exception& e) {
        // A confirmed commit stays confirmed even if closing fails; a rejection becomes
        // undetermined.
        if (resultado != TConfirmacaoCadastro::ccConfirmada) {
            resultado = TConfirmacaoCadastro::ccIndeterminada;
            Mensagem += QStringLiteral(" Falha ao fechar a conexão: ") + platform::db::ErrorText(e);
        }
    }
    return resultado;
}

TConfirmacaoCadastro GravarBeneficiosFiscais(IRepositorioBeneficioFiscalProduto& Repositorio,
                                             int Produto,
                                             const QVector<TBeneficioFiscalProduto>& Original,
                                             const QVector<TBeneficioFiscalProduto>& Alterado,
                                             QString& Mensagem) {
    // The length is taken without trimming, and the check runs over the whole list before the
    // repository is touched, so one long code keeps the others from being saved too.
    for (const TBeneficioFiscalProduto& b : Alterado) {
        if (b.Codigo.size() >= 11) {
            Mensagem = kCodigoLongo.arg(b.CST);
            return TConfirmacaoCadastro::ccRejeitada;
        }
    }
    return Repositorio.Gravar(Produto, Original, Alterado, Mensagem);
}

}  // namespace products
