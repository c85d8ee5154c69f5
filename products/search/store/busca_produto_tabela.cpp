// The product list read whole from its table: the list's own columns in slices by code, the
// auxiliary tables read once, and the view's page as the fallback.
#include <QSet>
#include <algorithm>
#include <exception>
#include <optional>
#include <thread>
#include <vector>
#include "framework/cadastro/core/busca_cadastro.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/db/cached_updates.h"
#include "platform/db/connection.h"
#include "platform/db/memory_table.h"
#include "platform/db/query.h"
#include "products/search/store/busca_produto.h"
#include "products/search/store/busca_produto_sql.h"

namespace products {

using platform::db::Connection;
using platform::db::Query;
using namespace busca_sql;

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
