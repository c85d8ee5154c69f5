/*
 * Rebuilds one stored manifest in memory from its database rows. The overload with a connection
 * reads the header first and stops if there is none, then adds the company row, the environment
 * and the child tables, each as a list of column-to-value maps. Nested data is joined in memory:
 * the rows of a child table are grouped under a text key and looked up when their parent is built.
 * The overload with a connection name opens its own connection and transaction around the first
 * one; the first starts none, so its caller decides what the queries see together.
 */
#include "transport/mdfe/emission/store/leitura_mdfe.h"

#include "platform/db/query.h"
#include "platform/db/transaction_options.h"
#include "transport/mdfe/manifesto/core/manifesto_mdfe.h"

#include <QHash>

namespace transport {

using platform::db::Connection;
using platform::db::Query;

namespace {

// Column names are taken once, before the loop, and put in upper case, so lookups such as ID_CHAVE
// work however the driver spells them. No matching row gives an empty list. The SQL must hold
// exactly two placeholders, number first and series second.
QList<TLinhaMDFe> Linhas(Connection& c, const QString& sql, int numero, int serie) {
    Query q(c);
    q.Open(sql, {numero, serie});
    QList<TLinhaMDFe> r;
    QStringList nomes;
    for (int i = 0; i < q.FieldCount(); ++i)
        nomes << q.Fields(i).Name().toUpper();
    while (!q.Eof()) {
        TLinhaMDFe l;
        for (int i = 0; i < nomes.size(); ++i)
            l.insert(nomes[i], q.Fields(i).Value());
        r.append(std::move(l));
        q.Next();
    }
    q.Close();
    return r;
}

// Joins the trimmed column texts into one grouping key. Trimming lets a padded value match the
// same value stored without padding, and the 0x1F separator keeps the parts apart: "AB" with "C"
// and "A" with "BC" would otherwise both give "ABC". Parent and child must list the same columns
// in the same order.
QString Chave(const TLinhaMDFe& l, std::initializer_list<const char*> colunas) {
    QStringList partes;
    for (const char* c : colunas)
        partes << l.value(QString::fromLatin1(c)).toString().trimmed();
    return partes.join(QChar(0x1f));
}

// Starts with a blank because it is appended straight after a table name. Queries with a join
// write their own condition instead, since both columns need the table alias there.
const QString kFiltro = QStringLiteral(" where ID_MDFE = ? and ID_SERIE = ?");

// The documents of one kind with their units and seals, grouped by unloading municipality.
QHash<int, QList<TDocumentoArmazenado>> Documentos(Connection& c, TTipoDocumentoMDFe tipo,
                                                   int numero, int serie) {
    // Builds the tree from the leaves up: seals, cargo units, transport units, documents. Each
    // level copies its finished children out of a hash, so a child group filled after its parent
    // would be missing. One query per table serves all documents of the kind.
    const QString t = TabelaDocumentoMDFe(tipo);
    const auto ler = [&](const QString& tabela, const QString& ordem = QString()) {
        return Linhas(c, QStringLiteral("select * from ") + tabela + kFiltro + ordem, numero,
                      serie);
    };
    QHash<QString, QList<TLinhaMDFe>> lacresCarga;
    for (const TLinhaMDFe& l : ler(t + QStringLiteral("_CARGTRANS_LACRE")))
        lacresCarga[Chave(l, {"ID_CHAVE", "ID_IDENTIFICACAO", "ID_IDENTIFICADOR"})].append(l);
    QHash<QString, QList<TUnidadeCargaArmazenada>> cargas;
    for (const TLinhaMDFe& l : ler(t + QStringLiteral("_CARGTRANS"))) {
        TUnidadeCargaArmazenada u;
        u.Linha = l;
        u.Lacres =
            lacresCarga.value(Chave(l, {"ID_CHAVE", "ID_IDENTIFICACAO", "ID_IDENTIFICADOR"}));
        // Cargo units are grouped by the two columns that identify their transport unit, one fewer
        // than the three that tie a seal to its cargo unit.
        cargas[Chave(l, {"ID_CHAVE", "ID_IDENTIFICACAO"})].append(std::move(u));
    }
    QHash<QString, QList<TLinhaMDFe>> lacresTransp;
    for (const TLinhaMDFe& l : ler(t + QStringLiteral("_UNIDTRANS_LACRE")))
        lacresTransp[Chave(l, {"ID_CHAVE", "ID_IDENTIFICACAO"})].append(l);
    QHash<QString, QList<TUnidadeTransporteArmazenada>> unidades;
    for (const TLinhaMDFe& l : ler(t + QStringLiteral("_UNIDTRANS"))) {
        TUnidadeTransporteArmazenada u;
        u.Linha = l;
        const QString k = Chave(l, {"ID_CHAVE", "ID_IDENTIFICACAO"});
        // A unit without seals or cargo gets empty lists, as value() returns a default for an
        // absent key.
        u.Lacres = lacresTransp.value(k);
        u.Cargas = cargas.value(k);
        unidades[Chave(l, {"ID_CHAVE"})].append(std::move(u));
    }
    QHash<int, QList<TDocumentoArmazenado>> r;
    for (const TLinhaMDFe& l : ler(t)) {
        TDocumentoArmazenado d;
        d.Linha = l;
        d.Unidades = unidades.value(Chave(l, {"ID_CHAVE"}));
        // A null municipality converts to 0, so such documents gather under key 0.
        r[l.value(QStringLiteral("ID_CIDADES_IBGE")).toInt()].append(std::move(d));
    }
    return r;
}

}  // namespace

std::optional<TManifestoArmazenado> LerManifestoArmazenado(Connection& c, int Numero, int Serie) {
    TManifestoArmazenado m;
    const QList<TLinhaMDFe> cab =
        Linhas(c, QStringLiteral("select * from TBMDFE") + kFiltro, Numero, Serie);
    // Leaves before the other queries run, so a missing manifest costs a single select.
    if (cab.isEmpty())
        return std::nullopt;
    m.Cabecalho = cab.first();
    {
        Query q(c);
        // The company's city is stored as text, so its IBGE code is looked up by trimmed name and
        // state; "first 1" keeps the subselect to one value if the name repeats. The left join
        // keeps the company row even when its state is not in TBUF.
        q.Open(QStringLiteral(
            "select E.EMP_NOMEFANTASIA, E.EMP_RAZAOSOCIAL, E.EMP_CNPJCPF, E.EMP_INSCESTRG, "
            "E.EMP_FONE, E.EMP_ENDERECO, E.EMP_NUMERO, E.EMP_COMPLEMENTO, E.EMP_BAIRRO, "
            "E.EMP_CIDADE, E.EMP_UF, E.EMP_CEP, E.EMP_EMAIL, E.BANCO, E.AGENCIA, U.UF_CODIBGE as "
            "UF_IBGE, (select first 1 C.CID_CODIBGE from TBCIDADE C where trim(C.CID_DESCRICAO) "
            "= trim(E.EMP_CIDADE) and trim(C.CID_UF) = trim(E.EMP_UF)) as ID_CIDADES_IBGE from "
            "TBEMPRESA E left join TBUF U on U.UF_IDUF = E.EMP_UF where E.EMP_IDEMPRESA = 1"));
        if (!q.Eof())
            for (int i = 0; i < q.FieldCount(); ++i)
                m.Empresa.insert(q.Fields(i).Name().toUpper(), q.Fields(i).Value());
        q.Close();
        q.Open(QStringLiteral("select first 1 WS_TIPO_AMBIENTE from TB_NFELETRONICA_CFG"));
        if (!q.Eof())
            m.TipoAmbiente = q.Fields(0).AsString();
        q.Close();
    }
    const auto ler = [&](const QString& sql) { return Linhas(c, sql, Numero, Serie); };
    m.Percurso = ler(QStringLiteral("select * from TBMDFE_UF_PERCURSO") + kFiltro +
                     QStringLiteral(" order by DTHR"));
    // The left join keeps a loading place whose code is not in TBCIDADE, with a null MUNICIPIO.
    // DTHR gives the order of the list.
    m.Carregamento =
        ler(QStringLiteral("select L.ID_MUNICIPIO, C.CID_DESCRICAO as MUNICIPIO from "
                           "TBMDFE_LOCAL_CARREGAMENTO L left join TBCIDADE C on C.CID_CODIBGE = "
                           "L.ID_MUNICIPIO where L.ID_MDFE = ? and L.ID_SERIE = ? order by "
                           "L.DTHR"));
    m.Condutores = ler(QStringLiteral("select NOME, ID_CPF from TBMDFE_CONDUTORES") + kFiltro);
    m.Reboques = ler(
        QStringLiteral("select INTT, PLACA, ID_TIPO_RODADO, UF, CAPKG, CAPM3, TARA, RENAVAN from "
                       "TBMDFE_REBOQUE") +
        kFiltro);
    m.CIOT = ler(QStringLiteral("select CIOT, CNPJ from TBMDFE_CIOT") + kFiltro);
    m.Contratantes = ler(QStringLiteral("select * from TBMDFE_CONTRATANTES") + kFiltro);
    m.Pedagios =
        ler(QStringLiteral("select CNPJFORN, CNPJPG, NCOMPRA, VALOR from TBMDFE_VALEPEDAGIO") +
            kFiltro);
    // Both kinds are loaded whole before the loop over the unloading places, which then only picks
    // its group from each hash by municipality code.
    const QHash<int, QList<TDocumentoArmazenado>> ctes =
        Documentos(c, TTipoDocumentoMDFe::mdCTe, Numero, Serie);
    const QHash<int, QList<TDocumentoArmazenado>> nfes =
        Documentos(c, TTipoDocumentoMDFe::mdNFe, Numero, Serie);
    for (const TLinhaMDFe& l :
         ler(QStringLiteral("select D.*, C.CID_DESCRICAO as CIDADE_NOME from "
                            "TBMDFE_LOCAL_DESCARREGAMENTO D left join TBCIDADE C on "
                            "C.CID_CODIBGE = D.ID_CIDADES_IBGE where D.ID_MDFE = ? and "
                            "D.ID_SERIE = ?"))) {
        TDescarregamentoArmazenado d;
        d.Linha = l;
        // Same conversion as the grouping in Documentos, so the two codes compare as integers. A
        // place without documents of a kind gets an empty list for it.
        const int ibge = l.value(QStringLiteral("ID_CIDADES_IBGE")).toInt();
        d.CTe = ctes.value(ibge);
        d.NFe = nfes.value(ibge);
        m.Descarregamentos.append(std::move(d));
    }
    m.Lacres = ler(QStringLiteral("select LACRE from TBMDFE_LACRE") + kFiltro + " order by LACRE");
    // Endorsement numbers are collected per insurer and policy first, so each insurance row below
    // can take its own list by the same two-column key.
    QHash<QString, QStringList> averbacoes;
    for (const TLinhaMDFe& l :
         ler(QStringLiteral("select CNPJ, APOLICE, NAVER from TBMDFE_SEGUROS_AVERBACAO") + kFiltro))
        averbacoes[Chave(l, {"CNPJ", "APOLICE"})].append(
            l.value(QStringLiteral("NAVER")).toString());
    for (const TLinhaMDFe& l : ler(QStringLiteral("select * from TBMDFE_SEGUROS") + kFiltro)) {
        TSeguroArmazenado s;
        s.Linha = l;
        s.Averbacoes = averbacoes.value(Chave(l, {"CNPJ", "APOLICE"}));
        m.Seguros.append(std::move(s));
    }
    m.Autorizados = ler(QStringLiteral("select N_DOC from TBMDFE_AUT_DOWNLOAD") + kFiltro);
    return m;
}

std::optional<TManifestoArmazenado> LerManifestoArmazenado(int Numero, int Serie,
                                                           const QString& Definicao) {
    auto conexao = framework::CriarConexaoFireDAC(Definicao);
    // Without one snapshot, a save by another connection between two of these queries could pair
    // an old header with new documents or seals. The rows are copied into memory, so the result
    // outlives both the commit and the connection.
    platform::db::TransactionOptions o;
    o.isolation = platform::db::Isolation::Snapshot;
    o.readOnly = true;
    conexao->StartTransaction(o);
    std::optional<TManifestoArmazenado> m = LerManifestoArmazenado(*conexao, Numero, Serie);
    conexao->Commit();
    return m;
}

}  // namespace transport
