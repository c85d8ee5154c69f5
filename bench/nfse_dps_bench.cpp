// The DPS of a stored RPS on the embedded engine: the preparation (every check, the rows read,
// the document filled) plus the writing of the DPS, for an RPS with 1,000 base adjustment
// documents and for a real-estate RPS with 99 units of 1,000 adjustments each, beside the same
// rows read bare and the writing of the same document alone, in the same run. Goal: under 1 s
// each (median of 5).
#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "nfse/emission/core/transmissor_nfse.h"
#include "nfse/emission/store/preparador_emissao.h"
#include "nfse/library/component/core/fx_nfsex.h"
#include "nfse/library/component/core/notas_fiscais.h"
#include "nfse/library/national/core/provedor_padrao_nacional.h"
#include "nfse/rps/core/calculo_nfse.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "testsupport/banco_teste.h"

namespace {

using platform::base::Currency;

// Stores two large RPS in a test database and prints, for each, the median time to prepare and
// write its DPS, to read its child rows bare and to write the document alone. CriarRPS stores the
// header and its one item, Inserir adds the child rows in bulk, and the component is then
// configured once and reused by every measurement. Mediana runs a step several times, sorts the
// times and takes the middle one, the third of five; it needs at least one run. The write-alone
// step depends on the document that the preparation left in the component.
double Mediana(int vezes, const std::function<void()>& f) {
    std::vector<double> t;
    for (int i = 0; i < vezes; ++i) {
        QElapsedTimer r;
        r.start();
        f();
        t.push_back(static_cast<double>(r.nsecsElapsed()) / 1e6);
    }
    std::sort(t.begin(), t.end());
    return t[t.size() / 2];
}

// Turns a literal such as "1000" into an amount; the parse result is dereferenced unchecked, so
// the text must be valid.
Currency M(const char* texto) {
    return *Currency::Parse(QString::fromLatin1(texto));
}

// The header of an RPS with its totals as the calculation gives them.
int CriarRPS(platform::db::Connection& c, const char* codigo, const char* nbs, Currency servicos,
             Currency aliquota, Currency ajusteDocumental) {
    nfse::TEntradaCalculoNFSe e;
    e.ValorServicos = servicos;
    e.AliquotaISS = aliquota;
    e.AjusteDocumentalISSQN = ajusteDocumental;
    // The stored base, tax and net value come from the calculation itself rather than from
    // literals, so they agree with the amounts passed in.
    const nfse::TResultadoCalculoNFSe t = nfse::CalcularValoresNFSe(e);
    // The key is drawn before the insert because the header, the item and later the child rows all
    // need it.
    const int rps = c.ExecScalar("select next value for GEN_TB_RPS_ID from RDB$DATABASE").toInt();
    const QDateTime agora = QDateTime::currentDateTime();
    // Values follow the order in which the parameter names first appear. :A stands for three date
    // columns but is given once, so nine values serve nine names; a new parameter needs its value
    // at the matching position.
    c.ExecSQL(QStringLiteral(
                  "insert into TB_RPS (ID_RPS, DTHR_CADASTRO, DTHR_EMISSAO, DTHR_COMPETENCIA, "
                  "NFSE_COD_TRIB_NACIONAL, NFSE_COD_NBS, VLR_ALIQUOTA, RETISSQN_ORIGEM, "
                  "VLR_BSCALCULO, VLR_ISS, VLR_LIQUIDO, NFSE_IND_DEST, NFSE_TOMADOR_CNPJCPF, "
                  "NFSE_TOMADOR_NOME, NFSE_TOMADOR_ENDERECO, NFSE_TOMADOR_NUMERO, "
                  "NFSE_TOMADOR_BAIRRO, NFSE_TOMADOR_CEP, NFSE_TOMADOR_CIDADE, NFSE_TOMADOR_UF, "
                  "NFSE_TOMADOR_COD_MUNICIPIO, NFSE_CST_IBSCBS, NFSE_CCLASSTRIB, NFSE_CINDOP, "
                  "NFSE_IND_FINAL, NFSE_IMOV_MUNICIPIO, NFSE_IMOV_P_COPROP, "
                  "NFSE_IMOV_VALOR_TOTAL) values (:ID, :A, :A, :A, :COD, :NBS, :ALIQ, 0, :B, "
                  ":I, :L, '0', '12345678000195', 'TOMADOR LTDA', 'RUA XV', '50', 'CENTRO', "
                  "'80020310', 'CURITIBA', 'PR', 4106902, '000', '000001', '100301', '0', "
                  "3550308, 100, :TOTAL)"),
              {rps, agora, QString::fromLatin1(codigo), QString::fromLatin1(nbs),
               QVariant::fromValue(aliquota), QVariant::fromValue(t.BaseCalculoISS),
               QVariant::fromValue(t.ValorISS), QVariant::fromValue(t.ValorLiquido),
               QVariant::fromValue(servicos)});
    // One item carries the whole service value, so the items add up to the header. Product 901 is
    // the one main inserts first.
    c.ExecSQL(QStringLiteral("insert into TB_RPS_ITENS (ID_RPS, ID_RPS_ITENS, ID_PRODUTO, "
                             "VALOR_SERVICO) values (:R, 1, 901, :V)"),
              {rps, QVariant::fromValue(servicos)});
    return rps;
}

// Inserts rows until linha returns false. The callback fills v before answering, and the values of
// the call that returns false are dropped: with i < 1000, calls 0 to 999 are inserted and call
// 1000 ends the loop. One transaction and one prepared statement serve the whole batch.
void Inserir(platform::db::Connection& c, const QString& sql,
             const std::function<bool(int, QVariantList&)>& linha) {
    c.StartTransaction();
    platform::db::Query q(c);
    q.SetSQL(sql);
    q.Prepare();
    QVariantList v;
    for (int i = 0; linha(i, v); ++i) {
        q.SetParamValues(v);
        q.ExecSQL();
    }
    c.Commit();
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    testsupport::BancoTeste banco;
    platform::db::Connection c(banco.Params());
    c.ExecSQL("insert into TBPRODUTO (PROD_IDPRODUTO, PROD_DESCRICAO) values (901, 'SERVICO')");
    // The lease code of technical note 009, which the seeded national list does not hold yet.
    if (c.ExecScalar("select count(*) from TB_NFSE_CTRIBNAC where CODIGO = '990301'").toInt() == 0)
        c.ExecSQL(
            "insert into TB_NFSE_CTRIBNAC (CODIGO, DESCRICAO) values ('990301', "
            "'Locacao de imoveis')");

    // 1,000 adjustment documents of 1.00 each.
    const int documentos = CriarRPS(c, "010101", "115011000", M("100000"), M("5"), M("1000"));
    // The applied values add up to the adjustment given to CriarRPS, 1000 x 1.00 = 1000; changing
    // the number of rows or their value means changing that argument too.
    Inserir(c,
            QStringLiteral("insert into TB_RPS_DOC_AJUSTE (ID_RPS, ID_DOCUMENTO, CODIGO_AJUSTE, "
                           "VALOR_DOCUMENTO, VALOR_APLICADO, ORIGEM, TIPO_CHAVE, CHAVE_DFE) "
                           "values (?, ?, '101', 100, 1, 1, '2', ?)"),
            [&](int i, QVariantList& v) {
                // The number is padded on the left with the digit 3 to 44 characters, so the first
                // key is 43 threes followed by 1.
                v = {documentos, i + 1, QStringLiteral("%1").arg(i + 1, 44, 10, QLatin1Char('3'))};
                return i < 1000;
            });
    // 99 units of 1,000 adjustments of 0.01 each.
    const int imovel = CriarRPS(c, "990301", "110021000", M("1000000"), Currency(), Currency());
    Inserir(c,
            QStringLiteral("insert into TB_RPS_IMOVEL (ID_RPS, ID_UNIDADE, CEP, LOGRADOURO, "
                           "NUMERO) values (?, ?, '01310100', 'AVENIDA PAULISTA', ?)"),
            [&](int i, QVariantList& v) {
                v = {imovel, i + 1, QString::number(1000 + i)};
                return i < 99;
            });
    Inserir(c,
            QStringLiteral("insert into TB_RPS_IMOVEL_AJUSTE (ID_RPS, ID_UNIDADE, ID_AJUSTE, TIPO, "
                           "VALOR) values (?, ?, ?, '01', 0.01)"),
            [&](int i, QVariantList& v) {
                // One running index yields both keys: i = 1500 gives unit 2 and adjustment 501,
                // and the last, 98999, gives unit 99 and adjustment 1000. The units themselves
                // were inserted just above.
                v = {imovel, i / 1000 + 1, i % 1000 + 1};
                return i < 99 * 1000;
            });

    // The component under technical note 009 v1.02 in production.
    nfse::library::RegistrarProvedoresNFSe();
    nfse::library::TFxNFSeX fx;
    auto& cfg = fx.Configuracoes();
    // Layout, environment and municipality are set before the provider is first asked for, and its
    // production settings are then changed in place.
    cfg.Geral().LayoutNFSe = nfse::library::TLayoutNFSe::lnfsPadraoNacionalv101;
    cfg.WebServices().Ambiente = dfe::TFxTipoAmbiente::taProducao;
    cfg.Geral().SetCodigoMunicipio(3550308);
    auto& producao = fx.Provider()->ConfigWebServices().Producao();
    producao.VersaoNT = QStringLiteral("009.1.02");
    // The preparer is handed the component's own production address, so the two are equal.
    const QString enderecoV2 = producao.GerarNFSe;
    nfse::TDadosPrestadorNFSe p;
    p.CNPJ = QStringLiteral("11222333000181");
    p.RazaoSocial = QStringLiteral("PRESTADORA LTDA");
    p.CodigoMunicipio = 3550308;
    p.CodigoUF = 35;

    for (const auto& [nome, rps, filhos] :
         {std::tuple{"1000 adjustment documents", documentos,
                     QStringLiteral("select * from TB_RPS_DOC_AJUSTE where ID_RPS = :R")},
          std::tuple{"99 units x 1000 adjustments", imovel,
                     QStringLiteral("select * from TB_RPS_IMOVEL_AJUSTE where ID_RPS = :R")}}) {
        // Plain copies for the lambdas below, since structured bindings cannot be captured by
        // lambdas before C++20.
        const int chave = rps;
        const QString consulta = filhos;
        // The preparer is a temporary that is gone before GerarXML runs, so the filled document
        // has to live in fx, as item 0. Each of the five runs prepares again from the stored rows.
        const double preparar = Mediana(5, [&] {
            nfse::TPreparadorEmissaoNFSe(&fx, &c, chave, p, enderecoV2, QStringLiteral("900"))
                .Preparar();
            fx.NotasFiscais().Items(0).GerarXML();
        });
        // Walks to the end so that every row is fetched, 1,000 or 99,000 of them, as a floor to
        // compare the preparation with.
        const double bruto = Mediana(5, [&] {
            platform::db::Query q(c);
            q.Open(consulta, {chave});
            int n = 0;
            for (; !q.Eof(); q.Next())
                ++n;
        });
        // Writes again the document left by the last preparation, so it must stay after that step.
        // Subtracting this time from the first gives roughly the preparation alone.
        const double escrever = Mediana(5, [&] { fx.NotasFiscais().Items(0).GerarXML(); });
        std::printf(
            "%-28s prepare+write %8.1f ms  rows read bare %7.1f ms  write alone %7.1f ms"
            "  (goal < 1000 ms)\n",
            nome, preparar, bruto, escrever);
    }
    return 0;
}
