// xmlexport's search of the point-of-sale terminal database: 5,000 incomplete NFC-e rows of
// the back office against a terminal database of 200,000 sales (goal under 60 s), beside the
// bare criteria queries of the same rows (by key, by number and series, by the sale's
// identity, and the situation) in the same run. The terminal's copies carry no signature, so
// every candidate is read and checked and then refused, the longest path of a row. Arguments:
// rows and sales (defaults 5,000 and 200,000).
#include "bench/medicao_banco.h"
#include "dfe/security/core/testing/nfe_exemplo.h"
#include "dfe/util/core/dfe_util.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "tools/xmlexport/base/core/log_execucao.h"
#include "tools/xmlexport/recovery/store/recuperacao_pdv.h"
#include "tools/xmlexport/road/core/log_tela.h"
#include "tools/xmlexport/testing/banco_pdv_teste.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

namespace {

using namespace tools::xmlexport;
using platform::db::Connection;
using platform::db::Query;

// The back office's company row, the access keys and the search context all use this one number,
// so that the rows, the sales and the company agree.
const QString kCNPJ = QStringLiteral("11222333000181");
// Sales are counted from here in steps of seven seconds: the default 200,000 take 1,400,000 s, a
// little over 16 days, so the last falls on 17 January, inside the month searched.
const QDateTime kInicio(QDate(2025, 1, 1), QTime(8, 0));

// TLogTela needs a screen to write to; empty methods keep drawing out of the measured time.
struct TelaMuda : ITelaRoteiro {
    void LimparLog() override {}
    void AcrescentarLog(const QString&) override {}
    void ExibirStatus(int, const QString&) override {}
    void ExibirBarraProgresso(int, int) override {}
    void ExibirChave(const QString&) override {}
    void ExibirArquivo(const QString&) override {}
    void HabilitarProcessar(bool) override {}
    void OcultarDivergencias() override {}
    void Repintar() override {}
};

// Depends on the number alone, so the terminal's sale and the back office's row, built in separate
// loops, get the same key. The fixed date does no harm although the sales fall on several days,
// since an access key holds only year and month.
QString Chave(int numero) {
    return dfe::util::GerarChaveAcesso(35, kCNPJ, 1, -1, 65, 10000000 + numero, 1, numero,
                                       QDate(2025, 1, 15));
}

// The example note as the NFC-e number of the key, with or without its protocol.
QByteArray Xml(int numero, bool protocolo) {
    const QString exemplo = dfe::testing::ChaveExemplo();
    const QString chave = Chave(numero);
    QString xml = dfe::testing::NFeExemplo(1);
    // The number is swapped by its exact text, which works because the example was asked for as
    // note 1.
    xml.replace(exemplo, chave)
        .replace(QStringLiteral("<mod>55</mod>"), QStringLiteral("<mod>65</mod>"))
        .replace(QStringLiteral("<nNF>1</nNF>"), QStringLiteral("<nNF>%1</nNF>").arg(numero));
    // An XML declaration may stand only at the very start of a document, so it has to go before
    // the note is wrapped in nfeProc.
    xml.remove(QRegularExpression(QStringLiteral(R"(^\s*<\?xml[^>]*\?>\s*)")));
    if (!protocolo) {
        return xml.toUtf8();
    }
    // The arg call binds to the last literal alone, so a percent sign inside the note is never
    // taken for a placeholder.
    return (QStringLiteral(
                "<nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\">") +
            xml +
            QStringLiteral("<protNFe versao=\"4.00\"><infProt><tpAmb>2</tpAmb><verAplic>SP"
                           "</verAplic><chNFe>%1</chNFe><dhRecbto>2025-01-15T10:00:05-03:00"
                           "</dhRecbto><nProt>135250000000001</nProt><cStat>100</cStat><xMotivo>"
                           "Autorizado</xMotivo></infProt></protNFe></nfeProc>")
                .arg(chave))
        .toUtf8();
}

// Each sale gets a moment of its own: sale 1 is at 08:00:07 and sale 5,000 at 17:43:20 of the
// first day. Items and payments are stored with the same moment, which is how they belong to their
// sale.
QDateTime Venda(int i) {
    return kInicio.addSecs(i * 7);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // Text that is no number reads as 0 and becomes 1.
    const int linhas = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5000;
    // At least one sale per row, so that each row has its counterpart: 10,000 rows with 5,000
    // sales asked for gives 10,000 sales.
    const int vendas = argc > 2 ? std::max(linhas, std::atoi(argv[2])) : 200000;
    QTemporaryDir logs;
    // Set before NovaExecucaoLog starts the log further down.
    qputenv("MRL_EXPORTADOR_LOG", logs.path().toUtf8());
    bench::BancoNovo retaguarda(QStringLiteral("retaguarda.fdb"));
    bench::BancoNovo terminal(QStringLiteral("pdv.fdb"));
    Connection c(retaguarda.params);
    c.Open();
    Connection p(terminal.params);
    p.Open();
    // The tables come first, since the indexes and inserts below need them.
    teste::CriarTabelasPDV(p);
    // The point-of-sale program's own indexes on what it looks sales up by.
    bench::Executar(p, QStringLiteral("create index IX_CUPOM_COO on TB_CUPOM (ECF, COO)"));
    bench::Executar(p, QStringLiteral("create index IX_CUPOM_CHAVE on TB_CUPOM (DFE_CHAVE)"));
    bench::Executar(p, QStringLiteral("create index IX_CUPOM_NUMERO on TB_CUPOM (DFE_NUMERO, "
                                      "DFE_SERIE)"));
    bench::Executar(
        p, QStringLiteral("create index IX_CUPOM_ITEM on TB_CUPOM_ITEM (ECF, DT_EMISSAO)"));
    bench::Executar(p, QStringLiteral("create index IX_CUPOM_FIN on TB_CUPOM_FINALIZADORA (ECF, "
                                      "DT_EMISSAO)"));
    // Without a MATCHING clause Firebird matches on the primary key, so this works whether or not
    // company 1 already exists.
    c.ExecSQL(QStringLiteral("update or insert into TBEMPRESA (EMP_IDEMPRESA, EMP_CNPJCPF) values "
                             "(1, ?)"),
              {kCNPJ});
    {
        // One transaction holds the whole load, which spares a commit per sale.
        p.StartTransaction();
        Query v(p);
        // No column list: the values follow the column order of TB_CUPOM, so a change in that
        // table must be repeated here.
        v.SetSQL(
            QStringLiteral("insert into TB_CUPOM values (:I, 1, :C, :D, 'F', 65, :K, :N, 1, :X)"));
        Query it(p);
        it.SetSQL(QStringLiteral("insert into TB_CUPOM_ITEM values (1, :D, 1, 1, 10, 10, 'N')"));
        Query fi(p);
        fi.SetSQL(QStringLiteral("insert into TB_CUPOM_FINALIZADORA values (1, :D, 1, 10, 0)"));
        for (int i = 1; i <= vendas; ++i) {
            // The sale's index serves as id, COO and note number at once. Only the first `linhas`
            // sales carry an XML; with the defaults the other 195,000 store null and just give the
            // indexes their size.
            v.SetParamValues(
                {i, i, Venda(i), Chave(i), i, i <= linhas ? QVariant(Xml(i, true)) : QVariant()});
            v.ExecSQL();
            it.SetParamValues({Venda(i)});
            it.ExecSQL();
            fi.SetParamValues({Venda(i)});
            fi.ExecSQL();
        }
        p.Commit();
        c.StartTransaction();
        Query r(c);
        r.SetSQL(
            QStringLiteral("insert into TBCUPOMFISCAL (CUF_IDCPFISCAL, CUF_ECF, CUF_COOCUPOM, "
                           "CUF_DTEMISSAO, CUF_CANCELADO, DFE_MODELO, DFE_CHAVE, DFE_NUMERO, "
                           "DFE_SERIE, DFE_XML) values (:I, 1, :C, :D, 'N', 65, :K, :N, 1, :X)"));
        Query ri(c);
        ri.SetSQL(
            QStringLiteral("insert into TBCUPOMFISCALITEM (CFI_IDCPFISCAL, CFI_IDITEM, "
                           "CFI_IDPRODUTO, CFI_QUANTIDADE, CFI_VLRUNITARIO, CFI_VLRTOTAL, "
                           "CFI_CANCELADO) values (:I, 1, 1, 1, 10, 10, 'N')"));
        for (int i = 1; i <= linhas; ++i) {
            // Same key, number and moment as the terminal's sale, but the XML has no protocol,
            // which makes the row incomplete.
            r.SetParamValues({i, i, Venda(i), Chave(i), i, Xml(i, false)});
            r.ExecSQL();
            ri.SetParamValues({i});
            ri.ExecSQL();
        }
        c.Commit();
    }
    // The terminal as the road opens it: read-committed, read-only, no wait.
    {
        // Set only after the load, because a read-only transaction would refuse the inserts above.
        platform::db::TransactionOptions leitura;
        leitura.readOnly = true;
        leitura.wait = false;
        p.SetDefaultTransactionOptions(leitura);
    }
    NovaExecucaoLog(QStringLiteral("bench"));
    TelaMuda tela;
    TLogTela log(tela);

    // Baseline: the criteria and situation queries of each row, nothing else.
    auto t = bench::Relogio::now();
    {
        // Prepared once and reused for all rows, so the baseline measures execution and not
        // repeated preparation.
        Query s(p), k(p), n(p), d(p);
        // The cast drops the time of day, so sales made during the last day of the period still
        // count.
        s.SetSQL(
            QStringLiteral("SELECT SITUACAO,DFE_MODELO FROM TB_CUPOM WHERE ECF=:ECF AND "
                           "COO=:COO AND CAST(DT_EMISSAO AS DATE) BETWEEN :I AND :F"));
        k.SetSQL(
            QStringLiteral("SELECT DFE_CHAVE,DFE_XML,COO,DT_EMISSAO FROM TB_CUPOM WHERE "
                           "DFE_MODELO=65 AND SITUACAO IN ('F','C') AND DFE_CHAVE=:K AND "
                           "ECF=:P"));
        n.SetSQL(
            QStringLiteral("SELECT DFE_CHAVE,DFE_XML,COO,DT_EMISSAO FROM TB_CUPOM WHERE "
                           "DFE_MODELO=65 AND SITUACAO IN ('F','C') AND DFE_NUMERO=:N AND "
                           "DFE_SERIE=:S AND ECF=:P"));
        d.SetSQL(
            QStringLiteral("SELECT DFE_CHAVE,DFE_XML,COO,DT_EMISSAO FROM TB_CUPOM WHERE "
                           "DFE_MODELO=65 AND SITUACAO IN ('F','C') AND COO=:C AND "
                           "DT_EMISSAO=:D AND ECF=:P"));
        // Each query is opened and closed without reading a field, so the XML is not parsed here.
        for (int i = 1; i <= linhas; ++i) {
            s.SetParamValues({1, i, QDate(2025, 1, 1), QDate(2025, 1, 31)});
            s.Open();
            s.Close();
            k.SetParamValues({Chave(i), 1});
            k.Open();
            k.Close();
            n.SetParamValues({i, 1, 1});
            n.Open();
            n.Close();
            d.SetParamValues({i, Venda(i), 1});
            d.Open();
            d.Close();
        }
    }
    const double consultas = bench::Segundos(t);
    t = bench::Relogio::now();
    int preservados = 0, gravados = 0, falhas = 0;
    // One cache serves the whole run, as rows share it through the pointer in their context; it
    // must outlive the loop.
    auto cache = NovoCacheBuscaPDV();
    for (int i = 1; i <= linhas; ++i) {
        // The context is built anew for each row, so apart from the connections, log and cache
        // nothing passes from one row to the next.
        TRecuperacaoPDV r{c,  p,  kCNPJ, QDate(2025, 1, 1), QDate(2025, 1, 31), true,
                          {}, {}, log,   cache.get()};
        QString mensagem;
        try {
            if (RecuperarXMLDoPDV(r, i, mensagem)) {
                ++gravados;
            } else {
                ++preservados;
            }
        } catch (const std::exception&) {
            // A failing row is counted and the run goes on, so the three counters add up to
            // `linhas`.
            ++falhas;
        }
    }
    const double busca = bench::Segundos(t);
    // Closed after the clock is read and before the temporary log folder is deleted at the end of
    // main.
    FecharLog();
    std::printf("linhas: %d; vendas no PDV: %d\n", linhas, vendas);
    std::printf("consultas dos criterios (base): %.2f s\n", consultas);
    std::printf("busca no PDV: %.2f s, %.0f linhas/s (preservadas %d, gravadas %d, falhas %d)\n",
                busca, linhas / busca, preservados, gravados, falhas);
    std::printf("pico de memoria: %ld MB\n", bench::PicoMB());
    return 0;
}
