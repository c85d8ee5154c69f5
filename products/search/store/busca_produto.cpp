/*
 * Builds and runs the product searches: the search dialog's query, the component search, the
 * lookup of a reference by code and the paged product list. The Montar functions only turn
 * criteria into SQL text and named parameters; the functions that run a query bind them, walk the
 * rows and copy them into plain results. Searches that take a connection definition open a
 * connection of their own for each call, while the paged list uses the caller's and closes it
 * after each page. Paging goes by a marker holding the last row read, not by a row offset.
 */
#include "products/search/store/busca_produto.h"

#include "products/search/store/busca_produto_sql.h"

#include "framework/cadastro/core/busca_cadastro.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/db/cached_updates.h"
#include "platform/db/connection.h"
#include "platform/db/memory_table.h"
#include "platform/db/query.h"

#include <QSet>
#include <algorithm>
#include <exception>
#include <optional>
#include <thread>
#include <vector>

namespace products {

using platform::db::Connection;
using platform::db::Query;

// Gives a bare condition without a leading "and", or an empty text for no restriction, which
// callers must test before joining it. Origem goes into the SQL as it is, so it must be a table
// name or alias from the code, never user input. For tpbServico and VWPRODUTO the result is
// VWPRODUTO.PROD_IDSITTRIBUTARIA = 'S'.
QString CondicaoTipoProdutoBusca(TTipoProdutoBusca Tipo, const QString& Origem) {
    const QString o = Origem + QLatin1Char('.');
    switch (Tipo) {
        case TTipoProdutoBusca::tpbSemRestricao:
            return {};
        case TTipoProdutoBusca::tpbServico:
            return o + QStringLiteral("PROD_IDSITTRIBUTARIA = 'S'");
        case TTipoProdutoBusca::tpbServicoProprio:
            return o + QStringLiteral("PROD_TERCEIROS = 'N' and ") + o +
                   QStringLiteral("PROD_IDSITTRIBUTARIA = 'S'");
        case TTipoProdutoBusca::tpbProdutoTerceiro:
            return o + QStringLiteral("PROD_TERCEIROS = 'S' and ") + o +
                   QStringLiteral("PROD_IDSITTRIBUTARIA <> 'S'");
        case TTipoProdutoBusca::tpbServicoTerceiro:
            return o + QStringLiteral("PROD_TERCEIROS = 'S' and ") + o +
                   QStringLiteral("PROD_IDSITTRIBUTARIA = 'S'");
        case TTipoProdutoBusca::tpbInsumoProducao:
            // The subquery has its own alias P, so Origem must not be P: the comparison would then
            // match the inner row with itself.
            return QStringLiteral("exists (select 1 from TBPRODUTO P where P.PROD_IDPRODUTO = ") +
                   o +
                   QStringLiteral("PROD_IDPRODUTO and P.PROD_ATIVO = 'S' and P.PROD_IPPT = 'T')");
    }
    return {};
}

using namespace busca_sql;

// Inserts thousands dots from the decimal comma leftwards. For 1234567,50 the comma is at 7, so
// dots go in at 4 and then at 1, giving 1.234.567,50. The minus sign is taken off first; otherwise
// -123,00 would become -.123,00.
QString TextoValorProduto(Currency Valor, bool TresDecimais) {
    QString texto = Valor.ToString(TresDecimais ? 3 : 2);
    const bool negativo = texto.startsWith(QLatin1Char('-'));
    if (negativo)
        texto.remove(0, 1);
    for (int i = int(texto.indexOf(QLatin1Char(','))) - 3; i > 0; i -= 3)
        texto.insert(i, QLatin1Char('.'));
    return negativo ? QLatin1Char('-') + texto : texto;
}

// Each criterion that is set adds one line of SQL and its parameters; an id of 0 or less, an empty
// text or an empty list adds nothing. The column order matters, because Buscar reads the fields by
// index.
TComandoBusca MontarBuscaProduto(const TCriteriosBuscaProduto& c) {
    TComandoBusca r;
    QStringList l{QStringLiteral("select PROD_IDPRODUTO, PROD_UTILIZA3DECIMAIS, PROD_DESCRICAO, "
                                 "PROD_VLRUNITARIO, PROD_QTENTRADAS - PROD_QTSAIDAS as "
                                 "PROD_QTESTOQUE"),
                  QStringLiteral("from VWPRODUTO"),
                  QStringLiteral("where PROD_DESMEMBRAVEL <> 'D'")};
    const QString tipo = CondicaoTipoProdutoBusca(c.Tipo, QStringLiteral("VWPRODUTO"));
    if (!tipo.isEmpty())
        l << QStringLiteral("and ") + tipo;
    if (c.SomenteAtivos)
        l << QStringLiteral("and PROD_ATIVO = 'S'");
    if (c.SomentePesaveis)
        l << QStringLiteral("and PROD_BALANCA = 'S'");
    const auto param = [&r](const char* nome, const QVariant& v) {
        r.Parametros.append({QString::fromLatin1(nome), v});
    };
    if (c.Marca > 0) {
        l << QStringLiteral("and PROD_IDMARCA = :MARCA");
        param("MARCA", c.Marca);
    }
    if (c.Departamento > 0) {
        l << QStringLiteral("and PROD_IDDEPARTAMENTO = :DEPARTAMENTO");
        param("DEPARTAMENTO", c.Departamento);
    }
    if (c.Secao > 0) {
        l << QStringLiteral("and PROD_IDSECAO = :SECAO");
        param("SECAO", c.Secao);
    }
    if (!c.CodigoOuBarras.isEmpty()) {
        // One text is tried both as product code and as barcode. The cast gives the parameter a
        // length of its own instead of one taken from EAN_CODEAN, so a longer text simply finds
        // nothing.
        l << QStringLiteral(
            "and (PROD_IDPRODUTO = :CODIGO or exists (select 1 from TBEAN E where "
            "E.EAN_IDPRODUTO = VWPRODUTO.PROD_IDPRODUTO and E.EAN_CODEAN = "
            "cast(:BARRAS as varchar(255))))");
        param("CODIGO", Inteiro(c.CodigoOuBarras));
        param("BARRAS", c.CodigoOuBarras);
    }
    if (!c.Referencia.isEmpty()) {
        l << QStringLiteral(
            "and exists (select 1 from TB_PRODUTO_REFERENCIA R where R.ID_PRODUTO "
            "= VWPRODUTO.PROD_IDPRODUTO and R.REFERENCIA = cast(:REFERENCIA as "
            "varchar(255)))");
        param("REFERENCIA", c.Referencia);
    }
    if (!c.Descricao.isEmpty()) {
        l << QStringLiteral("and PROD_DESCRICAO containing :DESCRICAO");
        param("DESCRICAO", c.Descricao);
    }
    // Kept apart because the quick search uses it twice, as a filter and in the order by. The
    // parameter names then occur twice in the SQL, but each value is added to Parametros once.
    const QString exato = QStringLiteral(
        "(PROD_IDPRODUTO = :CODIGO_RAPIDO or exists (select 1 from TBEAN E where E.EAN_IDPRODUTO "
        "= VWPRODUTO.PROD_IDPRODUTO and E.EAN_CODEAN = cast(:BARRAS_RAPIDAS as varchar(255))) or "
        "exists (select 1 from TB_PRODUTO_REFERENCIA R where R.ID_PRODUTO = "
        "VWPRODUTO.PROD_IDPRODUTO and R.REFERENCIA = cast(:REFERENCIA_RAPIDA as varchar(255))))");
    if (!c.TextoRapido.isEmpty()) {
        l << QStringLiteral(
                 "and (%1 or PROD_DESCRICAO containing cast(:DESCRICAO_RAPIDA as "
                 "varchar(255)))")
                 .arg(exato);
        param("CODIGO_RAPIDO", Inteiro(c.TextoRapido));
        param("BARRAS_RAPIDAS", c.TextoRapido);
        param("REFERENCIA_RAPIDA", c.TextoRapido);
        param("DESCRICAO_RAPIDA", c.TextoRapido);
    }
    if (!c.Codigos.isEmpty()) {
        l << QStringLiteral("and (");
        // The codes are split into lists of at most 1000, since the database limits the size of an
        // in list: 2500 codes give three lists joined by "or". The outer parentheses keep those
        // "or" from undoing the conditions before them. Parameters are numbered over the whole
        // list, so no name repeats between the parts.
        for (int inicio = 0; inicio < c.Codigos.size(); inicio += 1000) {
            if (inicio > 0)
                l << QStringLiteral("or");
            QStringList nomes;
            for (int i = inicio; i < std::min<int>(inicio + 1000, c.Codigos.size()); ++i) {
                const QString nome = QStringLiteral("ID_PRODUTO_%1").arg(i);
                nomes << ':' + nome;
                r.Parametros.append({nome, c.Codigos[i]});
            }
            l << QStringLiteral("PROD_IDPRODUTO in (%1)").arg(nomes.join(QStringLiteral(", ")));
        }
        l << QStringLiteral(")");
    }
    // Products hit by code, barcode or reference come before those that only contain the text in
    // their description; within both groups the code decides.
    if (!c.TextoRapido.isEmpty())
        l << QStringLiteral("order by case when %1 then 0 else 1 end, PROD_IDPRODUTO").arg(exato);
    else
        l << QStringLiteral("order by PROD_IDPRODUTO");
    r.SQL = l.join(QStringLiteral("\r\n"));
    return r;
}

TConsultaBuscaProdutoFireDAC::TConsultaBuscaProdutoFireDAC(const QString& DefinicaoConexao)
    : FDefinicaoConexao(DefinicaoConexao) {}

// Expects the id in the first column and the text in the second. The query is declared after the
// connection, so it is destroyed before it.
QVector<TOpcaoBuscaProduto> TConsultaBuscaProdutoFireDAC::Opcoes(const QString& SQL,
                                                                 const QVariantList& Valores) {
    auto conexao = framework::CriarConexaoFireDAC(FDefinicaoConexao);
    QVector<TOpcaoBuscaProduto> r;
    Query q(*conexao);
    q.Open(SQL, Valores);
    while (!q.Eof()) {
        r.append({q.Fields(0).AsInteger(), q.Fields(1).AsString()});
        q.Next();
    }
    q.Close();
    return r;
}

QVector<TOpcaoBuscaProduto> TConsultaBuscaProdutoFireDAC::ListarMarcas() {
    return Opcoes(
        QStringLiteral("select MAR_IDMARCA, MAR_DESCRICAO from TBMARCA order by MAR_DESCRICAO"),
        {});
}

QVector<TOpcaoBuscaProduto> TConsultaBuscaProdutoFireDAC::ListarDepartamentos() {
    return Opcoes(QStringLiteral("select DEP_IDDEPARTAMENTO, DEP_DESCRICAO from TBDEPARTAMENTO"),
                  {});
}

QVector<TOpcaoBuscaProduto> TConsultaBuscaProdutoFireDAC::ListarSecoes(int Departamento) {
    // Without a department there is nothing to list, and no connection is opened.
    if (Departamento <= 0)
        return {};
    return Opcoes(QStringLiteral("select SEC_IDSECAO, SEC_DESCRICAO from TBSECAO where "
                                 "SEC_IDDEPARTAMENTO = :DEPARTAMENTO"),
                  {Departamento});
}

QVector<TProdutoBusca> TConsultaBuscaProdutoFireDAC::Buscar(
    const TCriteriosBuscaProduto& Criterios) {
    const TComandoBusca comando = MontarBuscaProduto(Criterios);
    auto conexao = framework::CriarConexaoFireDAC(FDefinicaoConexao);
    QVector<TProdutoBusca> r;
    Query q(*conexao);
    Vincular(q, comando);
    q.Open();
    while (!q.Eof()) {
        // The indexes follow the select in MontarBuscaProduto: 0 code, 1 three-decimals flag, 2
        // description, 3 price, 4 stock. The flag is trimmed so that padding blanks do not disturb
        // a comparison.
        r.append({q.Fields(0).AsInteger(), q.Fields(2).AsString(),
                  q.Fields(3).AsCurrency().RoundHalfEven(4), q.Fields(1).AsString().trimmed(),
                  q.Fields(4).AsCurrency().RoundHalfEven(4)});
        q.Next();
    }
    q.Close();
    return r;
}

// Finds at most 50 active products by code or by part of the description; a blank text gives an
// empty list without a query.
QVector<TProdutoBusca> BuscarComponentesProduto(const QString& Definicao, const QString& Texto,
                                                bool SomenteTerceiros) {
    const QString texto = Texto.trimmed();
    if (texto.isEmpty())
        return {};
    bool inteiro = false;
    // A text that is wholly a number searches by code alone, so 123 does not find a description
    // containing 123. One too large for int fails the conversion and is searched as a description.
    const int codigo = texto.toInt(&inteiro);
    const QString escolha =
        QStringLiteral(
            "select first :LIMITE T.PROD_IDPRODUTO from TBPRODUTO T where T.PROD_ATIVO "
            "= 'S'%1 and %2 order by T.PROD_DESCRICAO, T.PROD_IDPRODUTO")
            .arg(SomenteTerceiros ? QStringLiteral(" and T.PROD_IPPT = 'T'") : QString(),
                 inteiro ? QStringLiteral("T.PROD_IDPRODUTO = :TEXTO")
                         : QStringLiteral("T.PROD_DESCRICAO containing :TEXTO"));
    auto conexao = framework::CriarConexaoFireDAC(Definicao);
    Query q(*conexao);
    // The inner select picks the 50 products, so its order decides which ones are kept; the outer
    // select has to sort again, as an "in" does not pass an order on. The values are given without
    // names, in the order of the parameters in the text: limit first, then the search value.
    q.Open(QStringLiteral("select B.PROD_IDPRODUTO, B.PROD_DESCRICAO, B.PROD_VLRUNITARIO, "
                          "B.PROD_ESTOQUE, P.PROD_UTILIZA3DECIMAIS from VW_PRODUTO_BUSCA B inner "
                          "join TBPRODUTO P on P.PROD_IDPRODUTO = B.PROD_IDPRODUTO where "
                          "B.PROD_IDPRODUTO in (%1) order by B.PROD_DESCRICAO, B.PROD_IDPRODUTO")
               .arg(escolha),
           {50, inteiro ? QVariant(codigo) : QVariant(texto)});
    QVector<TProdutoBusca> r;
    while (!q.Eof()) {
        r.append({q.Fields(0).AsInteger(), q.Fields(1).AsString(), q.Fields(2).AsCurrency(),
                  q.Fields(4).AsString().trimmed(), q.Fields(3).AsCurrency()});
        q.Next();
    }
    q.Close();
    return r;
}

void CodigoReferenciaProduto(const QString& Codigo, QString& Referencia, const QString& Definicao) {
    // The answer starts as Codigo itself and stays so when the text is no whole number or the
    // product has no reference, so callers get a usable text in every case.
    Referencia = Codigo;
    bool inteiro = false;
    const int produto = Codigo.trimmed().toInt(&inteiro);
    if (!inteiro)
        return;
    auto conexao = framework::CriarConexaoFireDAC(Definicao);
    Query q(*conexao);
    q.Open(QStringLiteral(
               "select first 1 REFERENCIA from TB_PRODUTO_REFERENCIA where ID_PRODUTO = :PRODUTO"),
           {produto});
    if (!q.Eof())
        Referencia = q.Fields(0).AsString();
    q.Close();
}

// Adds one condition, or none when the text is blank or does not suit the field, so a value that
// cannot be used leaves the list unfiltered by that field.
void AdicionarCondicaoListaProduto(QVector<TCondicaoListaProduto>& Condicoes,
                                   const framework::TCampoBusca& Campo, const QString& Texto) {
    const QString texto = Texto.trimmed();
    if (texto.isEmpty() || !Campo.ValorValido(texto))
        return;
    TCondicaoListaProduto c;
    c.Campo = Campo.Nome;
    switch (Campo.Modo) {
        case framework::TModoBusca::bmInteiroExato: {
            bool ok = false;
            // Dots count as thousands separators: 1.234 is searched as 1234. The copy is needed
            // because remove changes the string in place. A number beyond 64 bits adds no
            // condition.
            const qint64 v = QString(texto).remove(QLatin1Char('.')).toLongLong(&ok);
            if (!ok)
                return;
            c.Operador = TOperadorListaProduto::olpInteiroExato;
            c.Valor = v;
            break;
        }
        case framework::TModoBusca::bmContem:
            c.Operador = TOperadorListaProduto::olpContem;
            c.Valor = texto;
            break;
        case framework::TModoBusca::bmTextoExato:
        case framework::TModoBusca::bmElementoExato:
            c.Operador = TOperadorListaProduto::olpTextoExato;
            c.Valor = texto;
            break;
    }
    Condicoes.append(c);
}

// Valores runs parallel to the fields of Busca; value(i) gives an empty text past its end, so a
// shorter list just leaves those fields without a filter. The quick text is offered to every field
// marked for it, and those it does not fit drop out: "abc" adds nothing for an exact integer
// field.
void MontarCriteriosListaProduto(const framework::TBuscaDataset& Busca, const QString& TextoRapido,
                                 const QStringList& Valores, TCriteriosListaProduto& Criterios) {
    Criterios = {};
    for (int i = 0; i < Busca.Count(); ++i) {
        const framework::TCampoBusca campo = Busca.Campo(i);
        AdicionarCondicaoListaProduto(Criterios.Filtros, campo, Valores.value(i));
        if (campo.BuscaRapida)
            AdicionarCondicaoListaProduto(Criterios.BuscaRapida, campo, TextoRapido);
    }
}

// r and n pass through the helpers, so the parameters of filters, marker and quick search gather
// in one command. Marco.Codigo above 0 asks for the rows after the marker, and a Limite of 0 or
// less leaves out the rows clause.
TComandoBusca MontarListaProdutos(const TCriteriosListaProduto& Criterios,
                                  const TMarcoListaProduto& Marco, int Limite) {
    TComandoBusca r;
    QStringList termos;
    int n = 0;
    for (const auto& c : Criterios.Filtros)
        termos << TextoCondicao(c, r, n);
    if (Marco.Codigo > 0)
        termos << CondicaoAposMarco(Marco, r);
    r.SQL = QStringLiteral("select ") + kColunasLista;
    if (Criterios.BuscaRapida.isEmpty()) {
        r.SQL += QStringLiteral("\r\nfrom VWPRODUTO P");
    } else {
        const QString codigos = BuscaRapidaPorCodigos(Criterios, termos, Limite, r, n);
        if (codigos.isEmpty()) {
            // Every quick condition was a text too long to match anything.
            r.SQL += QStringLiteral("\r\nfrom VWPRODUTO P");
            // Keeps a valid statement with the usual columns that returns no rows; without this
            // term a quick search that cannot match would list every product.
            termos << QStringLiteral("1 = 0");
        } else {
            // The codes drive the reading of the view row by row (by its key).
            r.SQL += QStringLiteral(
                         "\r\nfrom (%1) K\r\nleft join VWPRODUTO P on "
                         "P.PROD_IDPRODUTO = K.ID")
                         .arg(codigos);
            // The left join also yields codes that have no row in the view, with all view columns
            // null; this term drops them.
            termos.prepend(QStringLiteral("P.PROD_IDPRODUTO is not null"));
        }
    }
    if (!termos.isEmpty())
        r.SQL += QStringLiteral("\r\nwhere ") + termos.join(QStringLiteral(" and "));
    // The marker only works with a fixed order, so this one is added to every page, and the rows
    // clause must come after it.
    r.SQL += QStringLiteral("\r\n") + kOrdemLista;
    if (Limite > 0)
        r.SQL += QStringLiteral("\r\nrows %1").arg(Limite);
    return r;
}

// Loads the first page when Marco.Codigo is below 1, otherwise appends the page after the marker,
// and moves Marco on for the next call. True means the page came back full and more rows may
// follow: with Limite 200, reading 200 gives true and 150 false. If exactly 200 were left, one
// further call reads nothing and gives false.
bool CarregarPaginaListaProdutos(Connection& Conexao, platform::db::MemoryTable& Destino,
                                 const TCriteriosListaProduto& Criterios, int Limite,
                                 TMarcoListaProduto& Marco) {
    try {
        const TComandoBusca comando = MontarListaProdutos(Criterios, Marco, Limite);
        Query q(Conexao);
        Vincular(q, comando);
        q.Open();
        int lidas = 0;
        int ultimoCodigo = 0;
        QVariant ultimaDescricao;
        if (Marco.Codigo < 1) {
            Destino.CopyFrom(q);
            lidas = Destino.RecordCount();
            if (lidas > 0) {
                // The cursor visits the last row only to take the marker from it and then returns
                // to the first row.
                Destino.MoveTo(lidas - 1);
                ultimoCodigo = Destino.Value("PROD_IDPRODUTO").toInt();
                ultimaDescricao = Destino.Value("PROD_DESCRICAO");
                Destino.First();
            }
        } else {
            // Rows already loaded (inserted between pages and read again) are skipped.
            QSet<int> carregados;
            const int fCodigo = Destino.FieldIndex(QStringLiteral("PROD_IDPRODUTO"));
            for (int i = 0; i < Destino.TotalRecordCount(); ++i)
                carregados.insert(Destino.RecordValue(i, fCodigo).toInt());
            // The statement's column of each destination field, found once per page.
            QVector<const platform::db::Field*> campos;
            // Matched by name, since the two column orders may differ. A field the statement lacks
            // is kept as null and filled with an empty value, so valores stays in line with the
            // destination's fields.
            for (int f = 0; f < Destino.FieldCount(); ++f)
                campos.append(q.FindField(Destino.FieldDef(f).name));
            const platform::db::Field& codigo = q.FieldByName(QStringLiteral("PROD_IDPRODUTO"));
            const platform::db::Field& descricao = q.FieldByName(QStringLiteral("PROD_DESCRICAO"));
            QVariantList valores;
            while (!q.Eof()) {
                // Skipped rows count too, and they also move the marker. If one of 200 rows were a
                // repeat and left out of the count, the page would look short and paging would
                // stop early.
                ++lidas;
                ultimoCodigo = codigo.AsInteger();
                ultimaDescricao = descricao.Value();
                if (!carregados.contains(ultimoCodigo)) {
                    valores.clear();
                    for (const platform::db::Field* campo : campos)
                        valores.append(campo == nullptr ? QVariant() : campo->Value());
                    Destino.Append(valores);
                    carregados.insert(ultimoCodigo);
                }
                q.Next();
            }
        }
        q.Close();
        // An empty page keeps the old marker, and a load without a limit sets none because nothing
        // follows it.
        if (Limite > 0 && lidas > 0) {
            Marco.Codigo = ultimoCodigo;
            Marco.Descricao = ultimaDescricao;
        }
        Conexao.Close();
        return Limite >= 1 && lidas == Limite;
    } catch (...) {
        // The connection is closed on failure as well, and the original exception goes on to the
        // caller. After an error while reading, the marker is unchanged; rows already appended
        // stay in Destino, and a repeated call skips them by their codes.
        Conexao.Close();
        throw;
    }
}

}  // namespace products
