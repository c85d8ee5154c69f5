/*
 * Turns collector codes into products and carries an import from the reading to the stored count.
 * ImportarArquivos loads the maps, has FLeitura read the folder through them, stops while lines
 * are pending and then writes. ConsultarNovamente settles a pending line with the direct query
 * instead, since the maps may be older than the database. A write whose outcome is uncertain sets
 * FGravacaoNaoConfirmada, and from then on both imports return Bloqueado.
 */
#include "products/inventory/store/localizador_coletor.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/write_transaction.h"
#include "products/inventory/store/repositorio_inventario.h"

namespace products {

using platform::db::Query;

int LocalizarProdutoColetor(platform::db::Connection& Conexao, const QString& Codigo) {
    const QString c = Codigo.trimmed();
    if (c.isEmpty())
        return 0;
    Query q(Conexao);
    // With distinct, a barcode repeated for the same product still counts as one match.
    q.Open(QStringLiteral("select distinct EAN_IDPRODUTO from TBEAN where EAN_CODEAN = :C"), {c});
    QSet<int> produtos;
    while (!q.Eof()) {
        produtos.insert(q.Fields(0).AsInteger());
        q.Next();
    }
    q.Close();
    if (produtos.size() == 1)
        return *produtos.begin();
    if (produtos.size() > 1)
        return 0;
    bool ok = false;
    const qint64 n = c.toLongLong(&ok);
    // The range is checked in 64 bits before narrowing: 99999999999 parses but does not fit an
    // int, and a narrowed value could name another product.
    if (!ok || n <= 0 || n > std::numeric_limits<int>::max())
        return 0;
    const QVariant existe = Conexao.ExecScalar(
        QStringLiteral("select PROD_IDPRODUTO from TBPRODUTO where PROD_IDPRODUTO = :C"), {int(n)});
    return existe.isNull() ? 0 : existe.toInt();
}

void TLocalizadorProdutoColetor::Carregar(platform::db::Connection& Conexao) {
    FBarras.clear();
    FProdutos.clear();
    // One lookup per row (product codes are positive, so 0 is "not seen yet"); no count first,
    // which would read the whole table once more.
    Query q(Conexao);
    q.Open(QStringLiteral("select EAN_CODEAN, EAN_IDPRODUTO from TBEAN"));
    while (!q.Eof()) {
        const int p = q.Fields(1).AsInteger();
        // The lookup inserts 0 for a new barcode. Rows giving products 5 and 5 leave 5; a later 8
        // turns it into -1, which no product code equals, so further rows leave it at -1.
        int& produto = FBarras[q.Fields(0).AsString()];
        if (produto == 0)
            produto = p;
        else if (produto != p)
            produto = -1;
        q.Next();
    }
    q.Close();
    q.Open(QStringLiteral("select PROD_IDPRODUTO from TBPRODUTO"));
    while (!q.Eof()) {
        FProdutos.insert(q.Fields(0).AsInteger());
        q.Next();
    }
    q.Close();
}

int TLocalizadorProdutoColetor::Localizar(const QString& Codigo) const {
    const QString c = Codigo.trimmed();
    if (c.isEmpty())
        return 0;
    const auto it = FBarras.constFind(c);
    // The -1 mark stays inside the map: callers get a positive product or 0.
    if (it != FBarras.constEnd())
        return *it > 0 ? *it : 0;
    bool ok = false;
    const qint64 n = c.toLongLong(&ok);
    if (!ok || n <= 0 || n > std::numeric_limits<int>::max())
        return 0;
    return FProdutos.contains(int(n)) ? int(n) : 0;
}

TControleImportacaoInventario::TResultado TControleImportacaoInventario::ImportarArquivos(
    bool Texto, const QString& Pasta, const QDate& Data) {
    if (FGravacaoNaoConfirmada)
        return TResultado::Bloqueado;
    // Once the pending panel is shown the folder is not read again; a new reading would discard
    // the products already linked to pending lines.
    if (!FPainelPendencias) {
        {
            // The block releases the connection before the folder is read, since the reading needs
            // only the maps.
            auto conexao = framework::CriarConexaoFireDAC(FDefinicao);
            FLocalizador.Carregar(*conexao);
        }
        if (!FLeitura.LerArquivosInventario(Texto, Pasta)) {
            FUltimoErro = FLeitura.Falha().Detalhes;
            if (FLeitura.Cancelada()) {
                FLeitura.Limpar();
                return TResultado::Cancelado;
            }
            // An empty failure code means that nothing was found to read, not that the reading
            // broke.
            return FLeitura.Falha().Codigo.isEmpty() ? TResultado::NadaLido : TResultado::Falhou;
        }
    }
    if (!FLeitura.Pendencias().isEmpty()) {
        FPainelPendencias = true;
        return TResultado::Pendente;
    }
    const QVector<TContagemInventario> contagens = FLeitura.Contagens();
    if (contagens.isEmpty())
        return TResultado::NadaLido;
    try {
        FCodigo = GravarContagensInventario(contagens, Data, FDefinicao, FAntesDeConfirmar);
        return TResultado::Gravado;
    } catch (const std::exception& e) {
        // The write may have reached the database: repeating it could make a second count.
        FGravacaoNaoConfirmada = true;
        FUltimoErro = platform::db::ErrorText(e);
        return TResultado::Falhou;
    }
}

TControleImportacaoInventario::TResultado TControleImportacaoInventario::ImportarEstoque(
    const QDate& Data) {
    if (FGravacaoNaoConfirmada)
        return TResultado::Bloqueado;
    try {
        CriarInventarioDoEstoque(Data, FDefinicao, FAntesDeConfirmar);
        return TResultado::Gravado;
    } catch (const EGravacaoInventarioIndeterminada& e) {
        // Only a commit of unknown outcome blocks here; the failures caught below leave importing
        // open.
        FGravacaoNaoConfirmada = true;
        FUltimoErro = e.Mensagem();
        return TResultado::Falhou;
    } catch (const std::exception& e) {
        FUltimoErro = platform::db::ErrorText(e);
        return TResultado::Falhou;
    }
}

bool TControleImportacaoInventario::ConsultarNovamente(int Indice) {
    // A resolved line leaves the pending list, so an index taken earlier may be past its end.
    if (Indice < 0 || Indice >= FLeitura.Pendencias().size())
        return false;
    auto conexao = framework::CriarConexaoFireDAC(FDefinicao);
    const int produto =
        LocalizarProdutoColetor(*conexao, FLeitura.Pendencias().at(Indice).Referencia);
    if (produto < 1)
        return false;
    FLeitura.ResolverPendencia(Indice, produto);
    return true;
}

}  // namespace products
