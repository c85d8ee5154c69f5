/*
 * Reads and saves the nutritional record of a product, one row per product, guarding against
 * changes made meanwhile by another session. The caller loads a record, edits it and hands back
 * both the original and the new values. Saving rereads the row under lock, compares it with the
 * original, and then deletes, updates or inserts. The result separates a rejection, where nothing
 * was saved, from a commit whose outcome is unknown.
 */
#include "products/product/store/nutricional.h"

#include "platform/db/connection.h"
#include "platform/db/errors.h"
#include "platform/db/query.h"
#include "platform/db/write_transaction.h"

#include <QStringList>

namespace products {

using framework::TConfirmacaoCadastro;
using platform::db::DbError;
using platform::db::Query;
using namespace mensagens_nutricional;

namespace {

// Lists the columns in the order of the field enumeration. Ler reads the results by that same
// position and the insert binds its values in it, so the three have to stay in step.
QString Colunas() {
    QStringList c;
    for (int i = 0; i < kCamposNutricionais; ++i)
        c << QString::fromLatin1(ColunaNutricional(TCampoNutricional(i)));
    return c.join(QStringLiteral(", "));
}

// With Travar the row stays locked until the transaction ends, so it cannot change between the
// comparison and the write. A product without a row gives an empty record and leaves nothing
// locked.
TRegistroNutricional Ler(platform::db::Connection& Conexao, int Produto, bool Travar) {
    Query q(Conexao);
    q.Open(QStringLiteral("select %1 from TB_PRODUTO_NUTRICIONAL where ID_PRODUTO = :PRODUTO%2")
               .arg(Colunas(), Travar ? QStringLiteral(" with lock") : QString()),
           {Produto});
    TRegistroNutricional r;
    if (q.Eof()) {
        q.Close();
        return RegistroNutricionalVazio();
    }
    r.Existe = true;
    for (int i = 0; i < kCamposNutricionais; ++i) {
        const auto campo = TCampoNutricional(i);
        const auto& f = q.Fields(i);
        // A null column leaves the entry as an invalid QVariant, which keeps "not informed" apart
        // from zero or an empty text.
        if (f.IsNull())
            continue;
        switch (TipoCampoNutricional(campo)) {
            case TTipoCampoNutricional::tcInteiro:
                r.Dados[i] = f.AsInteger();
                break;
            case TTipoCampoNutricional::tcValor:
                r.Dados[i] = QVariant::fromValue(f.AsCurrency());
                break;
            case TTipoCampoNutricional::tcTexto:
                r.Dados[i] = f.AsString();
                break;
        }
    }
    q.Close();
    return r;
}

// Existence is compared first, so a row created or deleted by someone else counts as a change even
// when its fields are all blank.
bool Iguais(const TRegistroNutricional& A, const TRegistroNutricional& B) {
    if (A.Existe != B.Existe)
        return false;
    for (int i = 0; i < kCamposNutricionais; ++i)
        if (!ValoresNutricionaisIguais(TCampoNutricional(i), A.Dados[i], B.Dados[i]))
            return false;
    return true;
}

}  // namespace

TRegistroNutricional TProdutoNutricionalFireDAC::Carregar(int Produto) {
    auto conexao = framework::CriarConexaoFireDAC(FDefinicao);
    return Ler(*conexao, Produto, false);
}

TConfirmacaoCadastro TProdutoNutricionalFireDAC::Gravar(int Produto,
                                                        const TRegistroNutricional& Original,
                                                        bool Excluir,
                                                        const TDadosNutricionais& Novos,
                                                        QString& Mensagem) {
    Mensagem.clear();
    std::unique_ptr<platform::db::Connection> conexao;
    // Marks the point after which an error no longer proves that nothing was saved.
    bool commitPedido = false;
    try {
        conexao = framework::CriarConexaoTransacional(FDefinicao);
        conexao->StartTransaction();
        const TRegistroNutricional atual = Ler(*conexao, Produto, true);
        // The record on the caller's screen is out of date, so writing now would silently
        // overwrite the other session's values.
        if (!Iguais(atual, Original))
            throw DbError(kAlteradasOutraSessao);
        int linhas = 0;
        if (Excluir) {
            linhas = conexao->ExecSQL(
                QStringLiteral("delete from TB_PRODUTO_NUTRICIONAL where ID_PRODUTO = :PRODUTO"),
                {Produto});
        } else {
            QVariantList valores;
            QStringList atribuicoes;
            QStringList parametros;
            for (int i = 0; i < kCamposNutricionais; ++i) {
                const auto campo = TCampoNutricional(i);
                const QString coluna = QString::fromLatin1(ColunaNutricional(campo));
                atribuicoes << coluna + QStringLiteral(" = :") + coluna;
                parametros << QLatin1Char(':') + coluna;
                valores << NormalizarValorNutricional(campo, Novos[i]);
            }
            if (atual.Existe) {
                // Values are bound by position. The product is the last parameter in the update,
                // in its where clause, and the first in the insert, hence the append here and the
                // prepend below.
                valores << Produto;
                linhas = conexao->ExecSQL(
                    QStringLiteral("update TB_PRODUTO_NUTRICIONAL set %1 where ID_PRODUTO = "
                                   ":PRODUTO")
                        .arg(atribuicoes.join(QStringLiteral(", "))),
                    valores);
            } else {
                valores.prepend(Produto);
                linhas = conexao->ExecSQL(
                    QStringLiteral("insert into TB_PRODUTO_NUTRICIONAL (ID_PRODUTO, %1) values "
                                   "(:PRODUTO, %2)")
                        .arg(Colunas(), parametros.join(QStringLiteral(", "))),
                    valores);
            }
        }
        // Exactly one row has to be affected. Any other count raises, and the handler below rolls
        // the change back.
        if (linhas != 1)
            throw DbError(kNaoAplicada);
        // Set before the hook and the commit, so an exception from either is reported as
        // undetermined and not as a rejection.
        commitPedido = true;
        if (AntesDeConfirmar)
            AntesDeConfirmar();
        conexao->Commit();
        return TConfirmacaoCadastro::ccConfirmada;
    } catch (const std::exception& e) {
        // If the connection drops during the commit, the server may have completed it or not.
        // Reporting a rejection could lead the user to repeat a change that was in fact saved.
        if (commitPedido) {
            Mensagem = kNaoConfirmada;
            return TConfirmacaoCadastro::ccIndeterminada;
        }
        // The text is taken before the rollback, whose own failure must not replace the real
        // cause. The connection is still null if creating it was what failed.
        Mensagem = platform::db::ErrorText(e);
        try {
            if (conexao && conexao->InTransaction())
                conexao->Rollback();
        } catch (...) {
            // Nothing was committed: the rejection stands.
        }
        return TConfirmacaoCadastro::ccRejeitada;
    }
}

// Refuses requests that cannot succeed before reaching the persistence: a product id below 1, or
// deleting a record that did not exist when it was loaded. Everything else is decided by Gravar,
// under lock.
TConfirmacaoCadastro GravarInformacaoNutricional(IProdutoNutricionalPersistencia& Persistencia,
                                                 int Produto, const TRegistroNutricional& Original,
                                                 bool Excluir, const TDadosNutricionais& Novos,
                                                 QString& Mensagem) {
    if (Produto < 1) {
        Mensagem = kSelecioneProduto;
        return TConfirmacaoCadastro::ccRejeitada;
    }
    if (Excluir && !Original.Existe) {
        Mensagem = kSemInformacoes;
        return TConfirmacaoCadastro::ccRejeitada;
    }
    return Persistencia.Gravar(Produto, Original, Excluir, Novos, Mensagem);
}

}  // namespace products
