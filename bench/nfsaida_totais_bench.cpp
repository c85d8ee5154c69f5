// Outgoing-note benchmark (plain wall-clock timing, bench/README.md): a fresh embedded database
// with 500 IBS/CBS rules; the totals of a 500-line note with every line's preview on one
// connection (statements prepared once), and 500 recalculations of an item row, first with
// the lookups handed in as constants, then with the CFOP lookup and the preview on the
// database as the item editor runs them.
#include "bench/medicao_banco.h"
#include "framework/startup/store/dtm_conn.h"
#include "invoicing/rules/core/calculo_item_nfsaida.h"
#include "invoicing/rules/core/totais_nota.h"
#include "invoicing/rules/store/consultas_item_nfsaida.h"
#include "invoicing/rules/store/previa_rtc_item.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>

using invoicing::Currency;

namespace {

// Times the totals of a note and the recalculation of single items, separating the arithmetic from
// the database lookups. The main function seeds one rule per line and one CFOP, commits them, sums
// the totals twice and then runs the same recalculation loop twice with different services plugged
// in. Classe ties the parts together, since the seeded rules and the items take their codes from
// it. The gap between the last two printed times is the cost of the lookups.
constexpr int kLinhas = 500;

QString Classe(int i) {
    return QStringLiteral("%1").arg(100000 + i * 7);
}

invoicing::TItemPreviaRTC ItemPrevia(int i) {
    invoicing::TItemPreviaRTC p;
    p.NFSI_IDPRODUTO = i + 1;
    p.CCLASSTRIB = Classe(i);
    p.NFSI_QUANTIDADE = Currency::FromInt(2);
    p.NFSI_VLRUNITARIO = Currency::FromInt(50 + i);
    p.NFSI_VLRTOTAL = Currency::FromInt(100 + 2 * i);
    p.NFSI_VLRICMS = Currency::FromInt(18);
    return p;
}

invoicing::TItemNFSaidaCalculo ItemCalculo(int i) {
    invoicing::TItemNFSaidaCalculo it;
    it.NFSI_VLRTOTAL = Currency::FromInt(100 + 2 * i);
    it.NFSI_FRETE = Currency::FromInt(3);
    it.NFSI_BASEICMS = it.NFSI_IPI_BASE = it.NFSI_PIS_BASE = it.NFSI_COFINS_BASE =
        Currency::FromInt(100);
    it.NFSI_VLRALIQUOTA = Currency::FromInt(18);
    it.NFSI_IPI_ALIQUOTA = Currency::FromInt(5);
    // Fractional rates are parsed from text because FromInt takes whole numbers. The result is
    // dereferenced unchecked, so the literal must be a valid amount.
    it.NFSI_PIS_ALIQUOTA = *Currency::Parse("1.65");
    it.NFSI_COFINS_ALIQUOTA = *Currency::Parse("7.6");
    it.IPI_CST = "50";
    it.PIS_CST = it.COFINS_CST = "01";
    it.NFSI_ST_BASECALC = Currency::FromInt(100);
    it.NFSI_ST_ALIQUOTA = Currency::FromInt(18);
    it.NFSI_ST_PCMVA = Currency::FromInt(40);
    // The CFOP seeded in main; another code here would make the database variant look up a row
    // that main did not insert.
    it.NFSI_IDCFOP = "5401";
    it.CCLASSTRIB = Classe(i);
    return it;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    bench::BancoNovo banco(QStringLiteral("nfsaida.fdb"), framework::kDefinicaoConexao);
    const platform::db::ConnectionParams& params = banco.params;
    platform::db::Connection c(params);
    {
        c.StartTransaction();
        platform::db::Query q(c);
        q.SetSQL(
            "insert into TB_RTC_REGRA (CCLASSTRIB, DESCRICAO, DT_INI_VIGENCIA, CST_IBSCBS, "
            "ALIQ_IBSUF, ALIQ_IBSMUN, ALIQ_CBS) values (:C, 'REGRA', '2026-01-01', '000', 0.1, 0, "
            "0.9)");
        for (int i = 0; i < kLinhas; ++i) {
            q.ParamByName("C").SetAsString(Classe(i));
            q.ExecSQL();
        }
        c.ExecSQL(
            "update or insert into TBCFOP (CFOP_IDCFOP, CFOP_IPI_SOMA_BC_ICMS) values "
            "(5401, 'N') matching (CFOP_IDCFOP)");
        // The previews and lookups below use other connections, which cannot see these rows until
        // they are committed.
        c.Commit();
    }
    // Lies after the rules' start of validity, 2026-01-01; an earlier date would fall before it.
    const QDate emissao(2026, 6, 15);
    std::vector<invoicing::TItemNFSaidaTotais> itens(kLinhas);
    for (int i = 0; i < kLinhas; ++i) {
        itens[i].NFSI_QUANTIDADE = Currency::FromInt(2);
        itens[i].NFSI_VLRUNITARIO = Currency::FromInt(50 + i);
        itens[i].NFSI_VLRTOTAL = Currency::FromInt(100 + 2 * i);
        // A fraction of a cent on purpose for the sum: 500 x 0.006 is exactly 3.00, while rounding
        // each line to 0.01 first would give 5.00.
        itens[i].NFSI_FRETE = *Currency::Parse("0.006");
        itens[i].NFSI_VLRICMS = Currency::FromInt(18);
    }
    for (const char* rodada : {"first run", "second run"}) {
        // Each run has its own connection and preview object, both created before the timer
        // starts, so the second run inherits no prepared statement from the first.
        platform::db::Connection conexao(framework::kDefinicaoConexao);
        invoicing::TPreviaRTCItem previa(conexao);
        invoicing::TParametrosTotaisNota p;
        // The totals ask for a preview by line index, so index i must mean the same line in itens
        // and in ItemPrevia. The captured objects are held by reference and outlive the call.
        p.PreviaItem = [&](std::size_t i) {
            invoicing::TValoresRTCItem v;
            previa.Calcular(ItemPrevia(static_cast<int>(i)), v, emissao);
            return v;
        };
        QElapsedTimer t;
        t.start();
        const invoicing::TTotaisFichaNFSaida totais =
            invoicing::SomarTotaisFichaNFSaida(itens, {}, p);
        std::printf("totals of a %d-line note with previews (%s): %lld ms (CBS %s)\n", kLinhas,
                    rodada, static_cast<long long>(t.elapsed()), qPrintable(totais.CBS.ToString()));
    }

    {
        invoicing::TContextoCalculoItem cx;
        cx.ContribuinteICMS = true;
        cx.DataEmissao = emissao;
        invoicing::TServicosCalculoItem s;
        // Fixed answers for both services leave only the calculation itself to be timed.
        s.CFOPTributaIPI = [](const QString&) { return false; };
        s.CalcularPreviaRTCItem = [](const invoicing::TItemNFSaidaCalculo&, const QDate&) {
            return invoicing::TValoresRTCItem();
        };
        invoicing::TCalculoItemNFSaida calculo(cx, s);
        QElapsedTimer t;
        t.start();
        for (int i = 0; i < kLinhas; ++i) {
            invoicing::TItemNFSaidaCalculo it = ItemCalculo(i);
            calculo.Recalcular(it, false);
        }
        std::printf("%d item recalculations, lookups as constants: %lld ms\n", kLinhas,
                    static_cast<long long>(t.elapsed()));
    }
    {
        // Context and items equal those of the block above; the two times are comparable only
        // while just the services differ.
        invoicing::TContextoCalculoItem cx;
        cx.ContribuinteICMS = true;
        cx.DataEmissao = emissao;
        invoicing::TServicosCalculoItem s;
        s.CFOPTributaIPI = [](const QString& cfop) { return invoicing::CFOPTributaIPI(cfop); };
        s.CalcularPreviaRTCItem = [](const invoicing::TItemNFSaidaCalculo& it, const QDate& d) {
            invoicing::TItemPreviaRTC p;
            p.CCLASSTRIB = it.CCLASSTRIB;
            p.NFSI_VLRTOTAL = it.NFSI_VLRTOTAL;
            p.NFSI_FRETE = it.NFSI_FRETE;
            p.NFSI_VLRICMS = it.NFSI_VLRICMS;
            invoicing::TValoresRTCItem v;
            invoicing::CalcularPreviaRTCItem(p, v, d);  // on a connection of its own
            return v;
        };
        invoicing::TCalculoItemNFSaida calculo(cx, s);
        QElapsedTimer t;
        t.start();
        for (int i = 0; i < kLinhas; ++i) {
            // A fresh item for each pass, as Recalcular takes it by reference. Building it is
            // timed in both loops alike, so it does not affect their difference.
            invoicing::TItemNFSaidaCalculo it = ItemCalculo(i);
            calculo.Recalcular(it, false);
        }
        std::printf("%d item recalculations, CFOP lookup and preview on the database: %lld ms\n",
                    kLinhas, static_cast<long long>(t.elapsed()));
    }
    return 0;
}
