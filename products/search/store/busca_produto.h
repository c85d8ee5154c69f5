#pragma once

#include "platform/base/currency.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

namespace platform::db {
class Connection;
class MemoryTable;
}  // namespace platform::db

namespace framework {
struct TCampoBusca;
class TBuscaDataset;
}  // namespace framework

namespace products {

using platform::base::Currency;

// The kind of product a pick list is restricted to.
enum class TTipoProdutoBusca {
    tpbSemRestricao,
    tpbServico,
    tpbServicoProprio,
    tpbProdutoTerceiro,
    tpbServicoTerceiro,
    tpbInsumoProducao
};

// The kind's condition on the rows of Origem (a table or alias holding the product view's
// PROD_IDPRODUTO, PROD_TERCEIROS and PROD_IDSITTRIBUTARIA): fixed fragments, never typed text;
// empty without restriction.
QString CondicaoTipoProdutoBusca(TTipoProdutoBusca Tipo, const QString& Origem);

struct TCriteriosBuscaProduto {
    TTipoProdutoBusca Tipo = TTipoProdutoBusca::tpbSemRestricao;
    QVector<int> Codigos;  // when not empty, only these products
    bool SomenteAtivos = false;
    bool SomentePesaveis = false;
    int Marca = 0;  // <= 0: no filter (likewise department and section)
    int Departamento = 0;
    int Secao = 0;
    QString CodigoOuBarras;
    QString Referencia;
    QString Descricao;
    QString TextoRapido;
};

struct TProdutoBusca {
    int Codigo = 0;
    QString Descricao;
    Currency ValorUnitario;
    QString TresDecimais;
    Currency Estoque;
};

struct TOpcaoBuscaProduto {
    int Codigo = 0;
    QString Descricao;
};

// A price as the lists show it: ",#0.000" for products priced with three decimals, else
// ",#0.00" (thousands by ".", decimals by ","; rounded half away from zero).
QString TextoValorProduto(Currency Valor, bool TresDecimais);

// A statement with its parameters by name (fixed texts; every value bound).
struct TComandoBusca {
    QString SQL;
    QVector<QPair<QString, QVariant>> Parametros;
};

// The pick list's search statement for the criteria.
TComandoBusca MontarBuscaProduto(const TCriteriosBuscaProduto& Criterios);

class IConsultaBuscaProduto {
public:
    virtual ~IConsultaBuscaProduto() = default;
    virtual QVector<TOpcaoBuscaProduto> ListarMarcas() = 0;
    virtual QVector<TOpcaoBuscaProduto> ListarDepartamentos() = 0;
    virtual QVector<TOpcaoBuscaProduto> ListarSecoes(int Departamento) = 0;
    virtual QVector<TProdutoBusca> Buscar(const TCriteriosBuscaProduto& Criterios) = 0;
};

// Every operation opens and frees a connection of its own on the definition.
class TConsultaBuscaProdutoFireDAC : public IConsultaBuscaProduto {
public:
    explicit TConsultaBuscaProdutoFireDAC(const QString& DefinicaoConexao);
    QVector<TOpcaoBuscaProduto> ListarMarcas() override;
    QVector<TOpcaoBuscaProduto> ListarDepartamentos() override;
    QVector<TOpcaoBuscaProduto> ListarSecoes(int Departamento) override;
    QVector<TProdutoBusca> Buscar(const TCriteriosBuscaProduto& Criterios) override;

private:
    QVector<TOpcaoBuscaProduto> Opcoes(const QString& SQL, const QVariantList& Valores);
    QString FDefinicaoConexao;
};

// Up to 50 active products (produced by others when asked) whose code is the text, or whose
// description contains it; nothing for an empty text.
QVector<TProdutoBusca> BuscarComponentesProduto(const QString& Definicao, const QString& Texto,
                                                bool SomenteTerceiros);

// The product's first reference code when Codigo is a product code, else Codigo itself.
void CodigoReferenciaProduto(const QString& Codigo, QString& Referencia,
                             const QString& Definicao = QStringLiteral("DtmConn_Firebird"));

// ---- The product list: criteria, statement and keyset paging ----

enum class TOperadorListaProduto { olpContem, olpTextoExato, olpInteiroExato };

struct TCondicaoListaProduto {
    QString Campo;  // a column of VWPRODUTO or EAN_BUSCA, FORNECEDOR_BUSCA, REFERENCIA_BUSCA,
                    // FAVORITO_BUSCA; from the window's field list, never from input
    TOperadorListaProduto Operador = TOperadorListaProduto::olpContem;
    QVariant Valor;
};

struct TCriteriosListaProduto {
    QVector<TCondicaoListaProduto> Filtros;      // all must hold
    QVector<TCondicaoListaProduto> BuscaRapida;  // one must hold
};

// The position after the last row read: code (< 1: none yet) and description (maybe null).
struct TMarcoListaProduto {
    int Codigo = 0;
    QVariant Descricao;
};

inline constexpr int kTamanhoMaximoBusca = 1024;

// Appends the condition of one search field for the trimmed text, when the text is not empty
// and the field accepts it: exact integers (the text without ".") as olpInteiroExato,
// "contains" as olpContem, exact texts and exact elements as olpTextoExato.
void AdicionarCondicaoListaProduto(QVector<TCondicaoListaProduto>& Condicoes,
                                   const framework::TCampoBusca& Campo, const QString& Texto);
// The list's criteria: each field's value as a filter and, for the quick-search fields, the
// quick text as one of the alternatives (a text no integer field accepts never reaches it).
void MontarCriteriosListaProduto(const framework::TBuscaDataset& Busca, const QString& TextoRapido,
                                 const QStringList& Valores, TCriteriosListaProduto& Criterios);

// The list's statement: conditions, position after the mark, order by description and code.
TComandoBusca MontarListaProdutos(const TCriteriosListaProduto& Criterios,
                                  const TMarcoListaProduto& Marco, int Limite = 0);

// Loads one page after the mark (Limite > 0) or everything (Limite 0, mark empty): a first
// page replaces the destination's rows, a later one appends the rows not loaded yet (skipped
// by their codes). True when a full page came back. The connection is closed at the end.
bool CarregarPaginaListaProdutos(platform::db::Connection& Conexao,
                                 platform::db::MemoryTable& Destino,
                                 const TCriteriosListaProduto& Criterios, int Limite,
                                 TMarcoListaProduto& Marco);
// The complete slice at once: the same rows, columns and order as the list's statement with
// no limit. Without quick-search conditions and outside a transaction the rows are read from
// TBPRODUTO in key ranges, several attachments at once, with the view's lookups read once and
// merged, while the connection reads the codes in the list's order.
void CarregarListaProdutos(platform::db::Connection& Conexao, platform::db::MemoryTable& Destino,
                           const TCriteriosListaProduto& Criterios);

}  // namespace products
