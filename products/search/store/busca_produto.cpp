#include "products/search/store/busca_produto.h"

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
            return QStringLiteral("exists (select 1 from TBPRODUTO P where P.PROD_IDPRODUTO = ") +
                   o +
                   QStringLiteral("PROD_IDPRODUTO and P.PROD_ATIVO = 'S' and P.PROD_IPPT = 'T')");
    }
    return {};
}

namespace {

int Inteiro(const QString& texto) {
    bool ok = false;
    const int v = texto.trimmed().toInt(&ok);
    return ok ? v : -1;
}

void Vincular(Query& q, const TComandoBusca& c) {
    q.SetSQL(c.SQL);
    for (const auto& [nome, valor] : c.Parametros)
        q.ParamByName(nome).SetValue(valor);
}

const QString kColunasLista = QStringLiteral(
    "P.PROD_IDPRODUTO, P.PROD_ATIVO, P.PROD_TERCEIROS, P.PROD_UTILIZA3DECIMAIS, P.PROD_MARCA, "
    "P.PROD_DEPARTAMENTO, P.PROD_SECAO, P.PROD_IDUNIDADE, P.PROD_DESCRICAO, P.PROD_CODORIGINAL, "
    "P.PROD_REFERENCIA, P.PROD_LOCALIZACAO, P.PROD_VLRCOMPRA, P.PROD_VLRUNITARIO, "
    "P.PROD_SITDESCRICAO, P.PROD_VLRALIQUOTA, P.PROD_ESTMINIMO, P.PROD_ESTMAXIMO, "
    "P.PROD_ULTIMACOMPRA, P.PROD_ULTIMAVENDA, P.PROD_QTENTRADAS - P.PROD_QTSAIDAS as "
    "PROD_QTESTOQUE, P.PROD_CODNCM, P.PROD_CEST, P.PROD_CST, P.PROD_CSOSN, P.PROD_PIS_CST, "
    "P.PROD_PIS_NATUREZA_DA_RECEITA, P.PROD_COFINS_CST, P.PROD_COFINS_NATUREZA_DA_RECEITA, "
    "P.PROD_POSSUIGRADE, P.PROD_BALANCA, P.PROD_VLRUNITARIO_MAIS_IMPOSTOS, P.PROD_CFOP, "
    "P.PROD_CCLASSTRIB");

// The value of a condition as a bound parameter: the next "BUSCA" parameter, or empty for a
// text longer than the search accepts (the condition then holds for no row).
QString ValorCondicao(const TCondicaoListaProduto& c, TComandoBusca& comando, int& n) {
    const bool inteiro = c.Operador == TOperadorListaProduto::olpInteiroExato;
    if (!inteiro && c.Valor.toString().size() > kTamanhoMaximoBusca)
        return {};
    const QString nome = QStringLiteral("BUSCA%1").arg(n++);
    comando.Parametros.append({nome, inteiro ? QVariant(c.Valor.toLongLong()) : c.Valor});
    return inteiro ? QStringLiteral("cast(:%1 as bigint)").arg(nome)
                   : QStringLiteral("cast(:%1 as varchar(%2))").arg(nome).arg(kTamanhoMaximoBusca);
}

// A condition on a column of the view (the name checked as a plain identifier).
QString CondicaoColuna(const TCondicaoListaProduto& c, const QString& valor) {
    // The field name comes from the window's field list; it must still be a plain identifier.
    if (!platform::db::IsPlainIdentifier(c.Campo))
        throw framework::EArgumentException(
            QStringLiteral("Campo de busca de produto sem mapeamento: %1").arg(c.Campo));
    switch (c.Operador) {
        case TOperadorListaProduto::olpContem:
            return QStringLiteral("P.%1 containing %2").arg(c.Campo, valor);
        case TOperadorListaProduto::olpTextoExato:
            return QStringLiteral("upper(trim(P.%1)) = upper(trim(%2))").arg(c.Campo, valor);
        case TOperadorListaProduto::olpInteiroExato:
            return QStringLiteral("P.%1 = %2").arg(c.Campo, valor);
    }
    throw framework::EArgumentException(
        QStringLiteral("Campo de busca de produto sem mapeamento: %1").arg(c.Campo));
}

// One condition of the list as SQL, taking the next "BUSCA" parameter.
QString TextoCondicao(const TCondicaoListaProduto& c, TComandoBusca& comando, int& n) {
    const QString valor = ValorCondicao(c, comando, n);
    if (valor.isEmpty())
        return QStringLiteral("1 = 0");
    const QString campo = c.Campo.toUpper();
    if (campo == QLatin1String("EAN_BUSCA"))
        return QStringLiteral(
                   "exists (select 1 from TBEAN E where E.EAN_IDPRODUTO = "
                   "P.PROD_IDPRODUTO and upper(trim(E.EAN_CODEAN)) = upper(trim(%1)))")
            .arg(valor);
    if (campo == QLatin1String("FORNECEDOR_BUSCA"))
        return QStringLiteral(
                   "exists (select 1 from TBCODFORNECEDOR F where F.PRCF_IDPRODUTO = "
                   "P.PROD_IDPRODUTO and upper(trim(F.PRCF_CODIGO)) = upper(trim(%1)))")
            .arg(valor);
    if (campo == QLatin1String("REFERENCIA_BUSCA"))
        return QStringLiteral(
                   "exists (select 1 from TB_PRODUTO_REFERENCIA R where R.ID_PRODUTO = "
                   "P.PROD_IDPRODUTO and R.REFERENCIA containing %1)")
            .arg(valor);
    if (campo == QLatin1String("FAVORITO_BUSCA"))
        return QStringLiteral(
                   "exists (select 1 from TBPRODUTO FV where FV.PROD_IDPRODUTO = "
                   "P.PROD_IDPRODUTO and upper(FV.PROD_FAVORITO) = upper(%1))")
            .arg(valor);
    return CondicaoColuna(c, valor);
}

const QString kOrdemLista =
    QStringLiteral("order by P.PROD_DESCRICAO nulls first, P.PROD_IDPRODUTO");

// The quick search as the codes of the products it finds. One "or" over the view with a
// "contains" on the description would test the barcode, supplier-code and reference
// subqueries on every product; instead each exact condition that has an index (barcode,
// supplier code, an integer column) is a lookup of its own, the references are one pass over
// their table, and the conditions on the view's columns are one pass over the view with the
// list's filters and position, bounded by the page size in the list's order (the page's rows
// found through those conditions are among the first of that pass). Their union holds every
// product of the page; the outer statement applies filters, position, order and page size.
QString BuscaRapidaPorCodigos(const TCriteriosListaProduto& Criterios, const QStringList& Filtros,
                              int Limite, TComandoBusca& comando, int& n) {
    QStringList ramos;
    QStringList colunas;
    for (const auto& c : Criterios.BuscaRapida) {
        const QString campo = c.Campo.toUpper();
        const bool tabela = campo == QLatin1String("EAN_BUSCA") ||
                            campo == QLatin1String("FORNECEDOR_BUSCA") ||
                            campo == QLatin1String("REFERENCIA_BUSCA");
        if (!tabela && (campo == QLatin1String("FAVORITO_BUSCA") ||
                        c.Operador != TOperadorListaProduto::olpInteiroExato)) {
            colunas << TextoCondicao(c, comando, n);
            continue;
        }
        const QString valor = ValorCondicao(c, comando, n);
        if (valor.isEmpty())
            continue;
        if (campo == QLatin1String("EAN_BUSCA"))
            ramos << QStringLiteral(
                         "select E.EAN_IDPRODUTO as ID from TBEAN E where "
                         "upper(trim(E.EAN_CODEAN)) = upper(trim(%1))")
                         .arg(valor);
        else if (campo == QLatin1String("FORNECEDOR_BUSCA"))
            ramos << QStringLiteral(
                         "select F.PRCF_IDPRODUTO as ID from TBCODFORNECEDOR F where "
                         "upper(trim(F.PRCF_CODIGO)) = upper(trim(%1))")
                         .arg(valor);
        else if (campo == QLatin1String("REFERENCIA_BUSCA"))
            ramos << QStringLiteral(
                         "select R.ID_PRODUTO as ID from TB_PRODUTO_REFERENCIA R where "
                         "R.REFERENCIA containing %1")
                         .arg(valor);
        else
            ramos << QStringLiteral("select P.PROD_IDPRODUTO as ID from VWPRODUTO P where %1")
                         .arg(CondicaoColuna(c, valor));
    }
    if (!colunas.isEmpty()) {
        QStringList termos = Filtros;
        termos << '(' + colunas.join(QStringLiteral(" or ")) + ')';
        QString ramo = QStringLiteral("select %1P.PROD_IDPRODUTO as ID from VWPRODUTO P where %2")
                           .arg(Limite > 0 ? QStringLiteral("first %1 ").arg(Limite) : QString(),
                                termos.join(QStringLiteral(" and ")));
        if (Limite > 0)
            ramo += ' ' + kOrdemLista;
        ramos << QStringLiteral("select L.ID from (%1) L").arg(ramo);
    }
    return ramos.join(QStringLiteral("\r\nunion "));
}

// The rows after a mark in the list's order (description, nulls first, then code).
QString CondicaoAposMarco(const TMarcoListaProduto& Marco, TComandoBusca& comando) {
    if (Marco.Descricao.isNull()) {
        comando.Parametros.append({QStringLiteral("MARCO_ID"), Marco.Codigo});
        return QStringLiteral(
            "(P.PROD_DESCRICAO is not null or (P.PROD_DESCRICAO is null "
            "and P.PROD_IDPRODUTO > :MARCO_ID))");
    }
    comando.Parametros.append({QStringLiteral("MARCO_DESCRICAO"), Marco.Descricao});
    comando.Parametros.append({QStringLiteral("MARCO_ID"), Marco.Codigo});
    // The leading ">=" lets the engine start the walk of the order's index at the mark
    // instead of reading every row before it (each batch then costs its own rows).
    return QStringLiteral(
               "(P.PROD_DESCRICAO >= %1 and (P.PROD_DESCRICAO > %1 or "
               "(P.PROD_DESCRICAO = %1 and P.PROD_IDPRODUTO > :MARCO_ID)))")
        .arg(QStringLiteral("cast(:MARCO_DESCRICAO as varchar(100) character set ISO8859_1) "
                            "collate PT_PT"));
}

// The rows up to a mark (a description that is not null) in the list's order, and the null
// descriptions before it when nothing bounds them from below.
QString CondicaoAteMarco(const TMarcoListaProduto& Marco, bool ComNulos, TComandoBusca& comando) {
    comando.Parametros.append({QStringLiteral("LIMITE_DESCRICAO"), Marco.Descricao});
    comando.Parametros.append({QStringLiteral("LIMITE_ID"), Marco.Codigo});
    const QString ate =
        QStringLiteral(
            "(P.PROD_DESCRICAO <= %1 and (P.PROD_DESCRICAO < %1 or "
            "(P.PROD_DESCRICAO = %1 and P.PROD_IDPRODUTO <= :LIMITE_ID)))")
            .arg(QStringLiteral("cast(:LIMITE_DESCRICAO as varchar(100) character set "
                                "ISO8859_1) collate PT_PT"));
    return ComNulos ? QStringLiteral("(P.PROD_DESCRICAO is null or %1)").arg(ate) : ate;
}

}  // namespace

QString TextoValorProduto(Currency Valor, bool TresDecimais) {
    QString texto = Valor.ToString(TresDecimais ? 3 : 2);
    const bool negativo = texto.startsWith(QLatin1Char('-'));
    if (negativo)
        texto.remove(0, 1);
    for (int i = int(texto.indexOf(QLatin1Char(','))) - 3; i > 0; i -= 3)
        texto.insert(i, QLatin1Char('.'));
    return negativo ? QLatin1Char('-') + texto : texto;
}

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
    if (!c.TextoRapido.isEmpty())
        l << QStringLiteral("order by case when %1 then 0 else 1 end, PROD_IDPRODUTO").arg(exato);
    else
        l << QStringLiteral("order by PROD_IDPRODUTO");
    r.SQL = l.join(QStringLiteral("\r\n"));
    return r;
}

TConsultaBuscaProdutoFireDAC::TConsultaBuscaProdutoFireDAC(const QString& DefinicaoConexao)
    : FDefinicaoConexao(DefinicaoConexao) {}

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
        r.append({q.Fields(0).AsInteger(), q.Fields(2).AsString(),
                  q.Fields(3).AsCurrency().RoundHalfEven(4), q.Fields(1).AsString().trimmed(),
                  q.Fields(4).AsCurrency().RoundHalfEven(4)});
        q.Next();
    }
    q.Close();
    return r;
}

QVector<TProdutoBusca> BuscarComponentesProduto(const QString& Definicao, const QString& Texto,
                                                bool SomenteTerceiros) {
    const QString texto = Texto.trimmed();
    if (texto.isEmpty())
        return {};
    bool inteiro = false;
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
            termos << QStringLiteral("1 = 0");
        } else {
            // The codes drive the reading of the view row by row (by its key).
            r.SQL += QStringLiteral(
                         "\r\nfrom (%1) K\r\nleft join VWPRODUTO P on "
                         "P.PROD_IDPRODUTO = K.ID")
                         .arg(codigos);
            termos.prepend(QStringLiteral("P.PROD_IDPRODUTO is not null"));
        }
    }
    if (!termos.isEmpty())
        r.SQL += QStringLiteral("\r\nwhere ") + termos.join(QStringLiteral(" and "));
    r.SQL += QStringLiteral("\r\n") + kOrdemLista;
    if (Limite > 0)
        r.SQL += QStringLiteral("\r\nrows %1").arg(Limite);
    return r;
}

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
            for (int f = 0; f < Destino.FieldCount(); ++f)
                campos.append(q.FindField(Destino.FieldDef(f).name));
            const platform::db::Field& codigo = q.FieldByName(QStringLiteral("PROD_IDPRODUTO"));
            const platform::db::Field& descricao = q.FieldByName(QStringLiteral("PROD_DESCRICAO"));
            QVariantList valores;
            while (!q.Eof()) {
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
        if (Limite > 0 && lidas > 0) {
            Marco.Codigo = ultimoCodigo;
            Marco.Descricao = ultimaDescricao;
        }
        Conexao.Close();
        return Limite >= 1 && lidas == Limite;
    } catch (...) {
        Conexao.Close();
        throw;
    }
}

namespace {

// The complete slice without the view's joins. The view's columns of the product row come
// from TBPRODUTO (the computed ones by the view's own expressions), followed by the keys of
// the view's lookups; the lookups (brand, department, section, tax situation, PIS and COFINS
// settings with their nature of revenue, all keyed by their primary keys) are read once and
// merged in memory.
const QString kColunasTabelaLista = QStringLiteral(
    "P.PROD_IDPRODUTO, P.PROD_ATIVO, P.PROD_TERCEIROS, P.PROD_UTILIZA3DECIMAIS, "
    "P.PROD_IDUNIDADE, P.PROD_DESCRICAO, P.PROD_CODORIGINAL, P.PROD_REFERENCIA, "
    "P.PROD_LOCALIZACAO, P.PROD_VLRCOMPRA, P.PROD_VLRUNITARIO, P.PROD_ICMS as "
    "PROD_VLRALIQUOTA, P.PROD_ESTMINIMO, P.PROD_ESTMAXIMO, P.PROD_ULTIMACOMPRA, "
    "P.PROD_ULTIMAVENDA, P.PROD_QTENTRADAS - P.PROD_QTSAIDAS as PROD_QTESTOQUE, P.PROD_CODNCM, "
    "P.PROD_CEST, cast(coalesce(P.PROD_IDCSTA, 0) as varchar(1)) || coalesce(P.PROD_IDCSTB, '') "
    "as PROD_CST, P.PROD_CSOSN, case when exists (select 1 from TB_PRODUTO_GRADE G where "
    "G.ID_PRODUTO = P.PROD_IDPRODUTO) then 'S' else 'N' end as PROD_POSSUIGRADE, "
    "P.PROD_BALANCA, P.PROD_VLRUNITARIO_MAIS_IMPOSTOS, P.PROD_CFOP, P.CCLASSTRIB as "
    "PROD_CCLASSTRIB, P.PROD_IDMARCA, P.PROD_IDDEPARTAMENTO, P.PROD_IDSECAO, "
    "P.PROD_IDSITTRIBUTARIA, P.PROD_CFG_PIS, P.PROD_CFG_COFINS");

// One lookup of the view: its statement (the key columns first, then the list's columns it
// gives) and the product's columns that hold the key.
struct TBuscaAuxiliarLista {
    const char* SQL;
    QStringList Chaves;
};

const TBuscaAuxiliarLista kBuscasAuxiliaresLista[] = {
    {"select MAR_IDMARCA, MAR_DESCRICAO as PROD_MARCA from TBMARCA", {"PROD_IDMARCA"}},
    {"select DEP_IDDEPARTAMENTO, DEP_DESCRICAO as PROD_DEPARTAMENTO from TBDEPARTAMENTO",
     {"PROD_IDDEPARTAMENTO"}},
    {"select SEC_IDDEPARTAMENTO, SEC_IDSECAO, SEC_DESCRICAO as PROD_SECAO from TBSECAO",
     {"PROD_IDDEPARTAMENTO", "PROD_IDSECAO"}},
    {"select SIT_IDSITTRIBUTARIA, SIT_DESCRICAO as PROD_SITDESCRICAO from TBSITTRIBUTARIA",
     {"PROD_IDSITTRIBUTARIA"}},
    {"select CP.ID, CP.CST as PROD_PIS_CST, NP.CODIGO as PROD_PIS_NATUREZA_DA_RECEITA from "
     "TB_CONFIG_PIS CP left join TB_NATUREZA_RECEITA_PIS_COFINS NP on NP.ID_NATUREZA = "
     "CP.ID_NATUREZA",
     {"PROD_CFG_PIS"}},
    {"select CC.ID, CC.CST as PROD_COFINS_CST, NC.CODIGO as PROD_COFINS_NATUREZA_DA_RECEITA "
     "from TB_CONFIG_COFINS CC left join TB_NATUREZA_RECEITA_PIS_COFINS NC on NC.ID_NATUREZA = "
     "CC.ID_NATUREZA",
     {"PROD_CFG_COFINS"}},
};

// A lookup's key: integers, or texts compared exactly (the keys' binary collation), as the
// view's joins compare them. Empty when a part is null (a join then finds no row).
struct TChaveLista {
    qint64 Numeros[2] = {0, 0};
    QString Texto;
    bool operator==(const TChaveLista& o) const {
        return Numeros[0] == o.Numeros[0] && Numeros[1] == o.Numeros[1] && Texto == o.Texto;
    }
};

size_t qHash(const TChaveLista& c, size_t seed = 0) {
    return qHashMulti(seed, c.Numeros[0], c.Numeros[1], c.Texto);
}

bool Inteira(const platform::db::Field& f) {
    const auto t = f.Type();
    return t == platform::db::FieldType::SmallInt || t == platform::db::FieldType::Integer ||
           t == platform::db::FieldType::BigInt;
}

std::optional<TChaveLista> Chave(const QVector<const platform::db::Field*>& campos) {
    TChaveLista c;
    int n = 0;
    bool texto = false;
    for (const platform::db::Field* f : campos) {
        if (f->IsNull())
            return std::nullopt;
        if (Inteira(*f) && n < 2) {
            c.Numeros[n++] = f->AsLargeInt();
        } else {
            if (texto)
                c.Texto += QChar(0x1f);
            c.Texto += f->AsString();
            texto = true;
        }
    }
    return c;
}

// A lookup read into memory: the values of its list columns by key.
struct TAuxiliarLista {
    QStringList Chaves;
    QVector<platform::db::MemoryField> Colunas;
    QHash<TChaveLista, QVector<QVariant>> Valores;
};

TAuxiliarLista LerAuxiliarLista(Connection& Conexao, const TBuscaAuxiliarLista& Busca) {
    TAuxiliarLista r;
    r.Chaves = Busca.Chaves;
    Query q(Conexao);
    q.Open(QString::fromLatin1(Busca.SQL));
    const int chaves = int(Busca.Chaves.size());
    QVector<const platform::db::Field*> campos;
    for (int i = 0; i < chaves; ++i)
        campos.append(&q.Fields(i));
    for (int i = chaves; i < q.FieldCount(); ++i) {
        platform::db::MemoryField m;
        m.name = q.Fields(i).Name();
        m.type = q.Fields(i).Type();
        r.Colunas.append(m);
    }
    while (!q.Eof()) {
        if (const auto chave = Chave(campos)) {
            QVector<QVariant> v;
            for (int i = chaves; i < q.FieldCount(); ++i)
                v.append(q.Fields(i).Value());
            r.Valores.insert(*chave, v);
        }
        q.Next();
    }
    q.Close();
    return r;
}

// Where each column of the list comes from: a column of the table's statement, or a column
// of a lookup.
struct TOrigemColunaLista {
    const platform::db::Field* Campo = nullptr;  // of the table's statement
    int Auxiliar = -1;                           // else of this lookup
    int Posicao = -1;                            // and this of its columns
};

// One stretch of the list's order (after the mark Apos, up to the mark Ate; open where a mark
// is empty): its statement, and its rows with their codes and the columns' names and types.
struct TTrechoLista {
    TComandoBusca Comando;
    QVector<platform::db::MemoryField> Campos;
    QVector<int> Codigos;
    QVector<QVector<QVariant>> Linhas;
    std::exception_ptr Falha;
};

// The lookups with texts of their own: the threads that copy them into their rows then do
// not share (and contend for) the texts' reference counts.
QVector<TAuxiliarLista> CopiaPropria(const QVector<TAuxiliarLista>& Auxiliares) {
    QVector<TAuxiliarLista> r = Auxiliares;
    for (TAuxiliarLista& a : r)
        for (QVector<QVariant>& valores : a.Valores)
            for (QVariant& v : valores)
                if (v.typeId() == QMetaType::QString) {
                    const QString t = v.toString();
                    v = QString(t.constData(), t.size());
                }
    return r;
}

void LerTrechoLista(Connection& Conexao, const QStringList& Colunas,
                    const QVector<TAuxiliarLista>& Comuns, TTrechoLista& Trecho) {
    const QVector<TAuxiliarLista> Auxiliares = CopiaPropria(Comuns);
    Query q(Conexao);
    Vincular(q, Trecho.Comando);
    q.Open();
    // The origin of each column, found once.
    QVector<TOrigemColunaLista> origens;
    for (const QString& nome : Colunas) {
        TOrigemColunaLista o;
        platform::db::MemoryField campo;
        campo.name = nome;
        if ((o.Campo = q.FindField(nome)) != nullptr)
            campo.type = o.Campo->Type();
        for (int a = 0; o.Campo == nullptr && a < Auxiliares.size() && o.Auxiliar < 0; ++a)
            for (int p = 0; p < Auxiliares[a].Colunas.size(); ++p)
                if (Auxiliares[a].Colunas[p].name.compare(nome, Qt::CaseInsensitive) == 0) {
                    o.Auxiliar = a;
                    o.Posicao = p;
                    campo.type = Auxiliares[a].Colunas[p].type;
                    break;
                }
        origens.append(o);
        Trecho.Campos.append(campo);
    }
    QVector<QVector<const platform::db::Field*>> chaves;
    for (const TAuxiliarLista& a : Auxiliares) {
        QVector<const platform::db::Field*> c;
        for (const QString& nome : a.Chaves)
            c.append(&q.FieldByName(nome));
        chaves.append(c);
    }
    const platform::db::Field& codigo = q.FieldByName(QStringLiteral("PROD_IDPRODUTO"));
    QVector<const QVector<QVariant>*> encontrados(Auxiliares.size());
    while (!q.Eof()) {
        for (int a = 0; a < Auxiliares.size(); ++a) {
            const auto chave = Chave(chaves[a]);
            const auto it =
                chave ? Auxiliares[a].Valores.constFind(*chave) : Auxiliares[a].Valores.cend();
            encontrados[a] = it == Auxiliares[a].Valores.cend() ? nullptr : &it.value();
        }
        QVector<QVariant> linha(origens.size());
        for (int c = 0; c < origens.size(); ++c) {
            const TOrigemColunaLista& o = origens[c];
            if (o.Campo != nullptr)
                linha[c] = o.Campo->Value();
            else if (o.Auxiliar >= 0 && encontrados[o.Auxiliar] != nullptr)
                linha[c] = encontrados[o.Auxiliar]->at(o.Posicao);
        }
        Trecho.Codigos.append(codigo.AsInteger());
        Trecho.Linhas.append(std::move(linha));
        q.Next();
    }
    q.Close();
}

// Stretches of at least about this many rows, at most this many at once.
constexpr int kLinhasPorTrechoLista = 10000;
constexpr int kTrechosLista = 4;
// Products sampled (by evenly spaced codes) to find where the stretches meet.
constexpr int kAmostraLista = 64;

// Whether every filter can be said on TBPRODUTO itself (a column of the table or one of the
// conditions on the product's details).
bool FiltrosNaTabela(Connection& Conexao, const TCriteriosListaProduto& Criterios) {
    if (!Criterios.BuscaRapida.isEmpty())
        return false;
    QSet<QString> colunas;
    Query q(Conexao);
    q.Open(
        QStringLiteral("select trim(RDB$FIELD_NAME) from RDB$RELATION_FIELDS where "
                       "RDB$RELATION_NAME = 'TBPRODUTO'"));
    while (!q.Eof()) {
        colunas.insert(q.Fields(0).AsString());
        q.Next();
    }
    q.Close();
    for (const auto& c : Criterios.Filtros) {
        const QString campo = c.Campo.toUpper();
        if (!colunas.contains(campo) && campo != QLatin1String("EAN_BUSCA") &&
            campo != QLatin1String("FORNECEDOR_BUSCA") &&
            campo != QLatin1String("REFERENCIA_BUSCA") && campo != QLatin1String("FAVORITO_BUSCA"))
            return false;
    }
    return true;
}

// Where the stretches meet: products with a description, sampled by evenly spaced codes, in
// the list's order, and taken at even intervals of that sample. Only the rows' balance between
// the stretches depends on it, never which rows are read.
QVector<TMarcoListaProduto> MarcosDosTrechos(Connection& Conexao) {
    Query limites(Conexao);
    limites.Open(QStringLiteral(
        "select (select min(PROD_IDPRODUTO) from TBPRODUTO), (select max(PROD_IDPRODUTO) from "
        "TBPRODUTO) from RDB$DATABASE"));
    const qint64 menor = limites.Fields(0).AsLargeInt();
    const qint64 maior = limites.Fields(1).AsLargeInt();
    const bool vazia = limites.Fields(0).IsNull();
    limites.Close();
    const int trechos =
        int(std::clamp<qint64>((maior - menor + 1) / kLinhasPorTrechoLista, 1, kTrechosLista));
    if (vazia || trechos < 2)
        return {};
    Query amostra(Conexao);
    amostra.Open(
        QStringLiteral("with recursive N (I) as (select 0 from RDB$DATABASE union all select I + 1 "
                       "from N where I < %1)\r\n"
                       "select P.PROD_IDPRODUTO, P.PROD_DESCRICAO from N join TBPRODUTO P on "
                       "P.PROD_IDPRODUTO = (select first 1 Q.PROD_IDPRODUTO from TBPRODUTO Q "
                       "where Q.PROD_IDPRODUTO >= :MENOR + N.I * :PASSO order by "
                       "Q.PROD_IDPRODUTO)\r\n"
                       "where P.PROD_DESCRICAO is not null\r\n")
                .arg(kAmostraLista - 1) +
            kOrdemLista,
        {menor, std::max<qint64>(1, (maior - menor + 1) / kAmostraLista)});
    QVector<TMarcoListaProduto> amostrados;
    while (!amostra.Eof()) {
        if (amostrados.isEmpty() || amostrados.last().Codigo != amostra.Fields(0).AsInteger())
            amostrados.append({amostra.Fields(0).AsInteger(), amostra.Fields(1).Value()});
        amostra.Next();
    }
    amostra.Close();
    QVector<TMarcoListaProduto> marcos;
    for (int i = 1; i < trechos && amostrados.size() >= trechos; ++i)
        marcos.append(amostrados[int(qint64(amostrados.size()) * i / trechos)]);
    return marcos;
}

// The complete slice from the table: the lookups read first; then the list's order split
// into stretches where a sample of products says, each read on an attachment and a thread of
// its own, one after the other making the whole order. Each
// statement sees its own moment: a product whose description changed meanwhile may be in two
// stretches (it is kept once) or in none, as when the list is read in batches.
void CarregarListaProdutosDaTabela(Connection& Conexao, platform::db::MemoryTable& Destino,
                                   const TCriteriosListaProduto& Criterios) {
    TComandoBusca filtros;
    QStringList termos;
    int n = 0;
    for (const auto& c : Criterios.Filtros)
        termos << TextoCondicao(c, filtros, n);

    QVector<TAuxiliarLista> auxiliares;
    for (const auto& b : kBuscasAuxiliaresLista)
        auxiliares.append(LerAuxiliarLista(Conexao, b));
    const QVector<TMarcoListaProduto> marcos = MarcosDosTrechos(Conexao);

    // The list's columns in the view statement's order.
    QStringList colunas;
    for (const QString& c : kColunasLista.split(QLatin1Char(','))) {
        const QString t = c.trimmed();
        const int como = int(t.lastIndexOf(QLatin1String(" as ")));
        colunas << (como >= 0 ? t.mid(como + 4) : t.mid(t.indexOf(QLatin1Char('.')) + 1));
    }

    std::vector<TTrechoLista> trechos(marcos.size() + 1);
    for (std::size_t i = 0; i < trechos.size(); ++i) {
        TComandoBusca& c = trechos[i].Comando;
        c = filtros;
        QStringList t = termos;
        if (i > 0)
            t << CondicaoAposMarco(marcos[int(i) - 1], c);
        if (i < std::size_t(marcos.size()))
            t << CondicaoAteMarco(marcos[int(i)], i == 0, c);
        c.SQL = QStringLiteral("select ") + kColunasTabelaLista +
                QStringLiteral("\r\nfrom TBPRODUTO P");
        if (!t.isEmpty())
            c.SQL += QStringLiteral("\r\nwhere ") + t.join(QStringLiteral(" and "));
        c.SQL += QStringLiteral("\r\n") + kOrdemLista;
    }

    const platform::db::ConnectionParams parametros = Conexao.Params();
    const platform::db::TransactionOptions opcoes = Conexao.DefaultTransactionOptions();
    std::vector<std::thread> tarefas;
    for (std::size_t i = 0; i < trechos.size(); ++i)
        tarefas.emplace_back([&, i] {
            try {
                Connection conexao(parametros);
                conexao.SetDefaultTransactionOptions(opcoes);
                LerTrechoLista(conexao, colunas, auxiliares, trechos[i]);
            } catch (...) {
                trechos[i].Falha = std::current_exception();
            }
        });
    // Meanwhile the rows shown before are dropped (a large list takes a while to free).
    Destino.Close();
    for (auto& t : tarefas)
        t.join();
    for (const auto& t : trechos)
        if (t.Falha)
            std::rethrow_exception(t.Falha);

    QVector<QVector<QVariant>> linhas;
    QSet<int> lidos;
    std::size_t total = 0;
    for (const auto& t : trechos)
        total += std::size_t(t.Linhas.size());
    linhas.reserve(qsizetype(total));
    lidos.reserve(qsizetype(total));
    for (auto& t : trechos)
        for (int i = 0; i < t.Linhas.size(); ++i)
            if (!lidos.contains(t.Codigos[i])) {
                lidos.insert(t.Codigos[i]);
                linhas.append(std::move(t.Linhas[i]));
            }
    Destino.CopyFrom(trechos.front().Campos, std::move(linhas));
}

}  // namespace

void CarregarListaProdutos(Connection& Conexao, platform::db::MemoryTable& Destino,
                           const TCriteriosListaProduto& Criterios) {
    try {
        if (!Conexao.InTransaction() && FiltrosNaTabela(Conexao, Criterios)) {
            CarregarListaProdutosDaTabela(Conexao, Destino, Criterios);
            Conexao.Close();
            return;
        }
    } catch (...) {
        Conexao.Close();
        throw;
    }
    TMarcoListaProduto marco;
    CarregarPaginaListaProdutos(Conexao, Destino, Criterios, 0, marco);
}

}  // namespace products
