// "Resumo de Vendas" of one month holding 10,000 coupons and 2,000 finished sales, each with
// five items and two payment lines (embedded engine): the three statements read into the
// records, the report tables made and every page prepared, goal under 5 s; beside it, in the
// same run, the bare read of the same three statements (rows fetched, nothing kept).
#include "analytics/reports/core/consultar_resumo_vendas.h"
#include "analytics/reports/store/consulta_resumo_vendas_firedac.h"
#include "analytics/reports/ui/relatorios_resumo_vendas.h"
#include "bench/medicao_banco.h"
#include "platform/report/report_engine.h"

#include <QApplication>
#include <cstdio>

namespace {

using bench::Mediana;
using bench::Ms;

// Given both to the database holder and to the query class, which receives nothing else to find
// the database by.
const QString kDefinicao = QStringLiteral("ResumoVendasBench");

// Loads the parent rows first, then the whole month in one transaction. Every tenth sale gets a
// note whose key points at the next coupon: sale 10 refers to K11. Such numbers end in 1 and
// cancelled coupons are multiples of 50, so a referred coupon is never a cancelled one, and the
// highest, K2001, exists among the 10,000.
void Carregar(platform::db::Connection& c) {
    // Works whether or not the new database already has a company 1; a plain insert would fail on
    // an existing key.
    c.ExecSQL(
        "update or insert into TBEMPRESA (EMP_IDEMPRESA, EMP_RAZAOSOCIAL, EMP_ENDERECO, "
        "EMP_NUMERO) values (1, 'MERCADO BENCH', 'RUA A', '1') matching (EMP_IDEMPRESA)");
    // The ids 1 and 2 are the two payment lines that each coupon and each sale receives below.
    c.ExecSQL(
        "insert into TBFINALIZADORA (FIN_IDFINALIZADORA, FIN_DESCRICAO) values (1, 'DINHEIRO')");
    c.ExecSQL(
        "insert into TBFINALIZADORA (FIN_IDFINALIZADORA, FIN_DESCRICAO) values (2, 'CARTAO')");
    // Products and customers both run from 1 to 500, the range that every 1 + mod(..., 500) of the
    // later block yields.
    bench::Executar(c,
                    "execute block as\r\n"
                    "declare variable I integer = 1;\r\n"
                    "begin\r\n"
                    "  while (I <= 500) do begin\r\n"
                    "    insert into TBPRODUTO (PROD_IDPRODUTO, PROD_DESCRICAO) values (:I, "
                    "'PRODUTO ' || :I);\r\n"
                    "    insert into TBCLIENTE (CLI_IDCLIENTE, CLI_RAZAOSOCIAL) values (:I, "
                    "'CLIENTE ' || :I);\r\n"
                    "    I = I + 1;\r\n"
                    "  end\r\n"
                    "end");
    // A month of 31 days has 44,640 minutes, so the modulo keeps every date inside March: coupon
    // 10,000 falls on 7 March at 22:40, and the last sale, 2000 * 17 = 34,000 minutes in, on 24
    // March. The five items of a coupon have the quantities 2, 3, 1, 2 and 3, or 27.50 at 2.50
    // each; less the discount of 0.50 that is 27, the sum of the payment values 20 and 7.
    c.StartTransaction();
    // March 2025: 10,000 coupons (one in fifty cancelled, outside the summary) and 2,000
    // sales, a tenth of them billed through a note referring to a coupon.
    bench::Executar(
        c,
        "execute block as\r\n"
        "declare variable I integer = 1;\r\n"
        "declare variable J integer;\r\n"
        "begin\r\n"
        "  while (I <= 10000) do begin\r\n"
        "    insert into TBCUPOMFISCAL (CUF_IDCPFISCAL, CUF_ECF, CUF_COOCUPOM, DFE_CHAVE, "
        "CUF_CANCELADO, CUF_DTEMISSAO, CUF_IDCLIENTE, CUF_VLRDESCONTO) values (:I, 1 + mod(:I, "
        "4), :I, 'K' || :I, iif(mod(:I, 50) = 0, 'S', 'N'), dateadd(mod(:I, 44640) minute to "
        "timestamp '2025-03-01 00:00'), 1 + mod(:I, 500), 0.5);\r\n"
        "    J = 1;\r\n"
        "    while (J <= 5) do begin\r\n"
        "      insert into TBCUPOMFISCALITEM (CFI_IDCPFISCAL, CFI_IDITEM, CFI_IDPRODUTO, "
        "CFI_QUANTIDADE, CFI_VLRUNITARIO, CFI_VLRTOTAL, CFI_CANCELADO) values (:I, :J, 1 + "
        "mod(:I * 7 + :J, 500), 1 + mod(:J, 3), 2.5, 2.5 * (1 + mod(:J, 3)), 'N');\r\n"
        "      J = J + 1;\r\n"
        "    end\r\n"
        "    insert into TBCUPOMFISCALFINALIZADORA (CFF_IDCPFISCAL, CFF_ITEM, CFF_IDFINALIZADORA, "
        "CFF_VALOR, CFF_TROCO) values (:I, 1, 1, 20, 2.5);\r\n"
        "    insert into TBCUPOMFISCALFINALIZADORA (CFF_IDCPFISCAL, CFF_ITEM, CFF_IDFINALIZADORA, "
        "CFF_VALOR, CFF_TROCO) values (:I, 2, 2, 7, 0);\r\n"
        "    I = I + 1;\r\n"
        "  end\r\n"
        "  I = 1;\r\n"
        "  while (I <= 2000) do begin\r\n"
        "    insert into TBVENDA (VEN_IDVENDA, VEN_DATA, VEN_SITUACAO, VEN_IDCLIENTE, "
        "VEN_VLDESCONTO) values (:I, dateadd(mod(:I * 17, 44640) minute to timestamp "
        "'2025-03-01 00:00'), 'F', 1 + mod(:I, 500), 1);\r\n"
        "    J = 1;\r\n"
        "    while (J <= 5) do begin\r\n"
        "      insert into TBVENDAITEM (VENI_IDVENDA, VENI_ITEM, VENI_IDPRODUTO, VENI_QUANTIDADE, "
        "VENI_VLRVENDA, VENI_VLRTOTAL, VENI_VLRDESCONTO, VENI_CANCELADO) values (:I, :J, 1 + "
        "mod(:I + :J, 500), 1, 3, 3, 0, 'N');\r\n"
        "      J = J + 1;\r\n"
        "    end\r\n"
        "    insert into TBVENDAPAGAMENTO (ID_VENDA, DATA_HORA, VALOR_DESCONTO) values (:I, "
        "timestamp '2025-03-01 10:00', 0.25);\r\n"
        "    insert into TBVENDAPAGAMENTO_FINALIZADORA (ID_VENDA, ID_FINALIZADORA, VALOR_PAGTO, "
        "VALOR_TROCO) values (:I, 1, 10, 1);\r\n"
        "    insert into TBVENDAPAGAMENTO_FINALIZADORA (ID_VENDA, ID_FINALIZADORA, VALOR_PAGTO, "
        "VALOR_TROCO) values (:I, 2, 6, 0);\r\n"
        "    if (mod(:I, 10) = 0) then\r\n"
        "    begin\r\n"
        "      insert into TBNFSAIDA (NFS_IDNFSAIDA, NFS_SERIE, NFS_MODULO_ORIGEM, NFS_IDORIGEM) "
        "values (:I, 1, 'VENDA', :I);\r\n"
        "      insert into TBNFSAIDA_NFEREFERENCIADA (SERIE, ID_NFSAIDA, CHAVE) values (1, :I, "
        "'K' || (:I + 1));\r\n"
        "    end\r\n"
        "    I = I + 1;\r\n"
        "  end\r\n"
        "end");
    // The connections opened later in main see the month only once it is committed.
    c.Commit();
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Declared ahead of every connection in main, so it is destroyed after them.
    bench::BancoNovo banco(QStringLiteral("resumo.fdb"), kDefinicao);
    {
        // The load has its own scope, so its connection is gone before the first round is timed.
        platform::db::Connection c(banco.params);
        QElapsedTimer carga;
        carga.start();
        Carregar(c);
        std::printf("carga: %.1f s\n", double(carga.nsecsElapsed()) / 1e9);
    }
    // Both ends belong to the period; the bare read below turns the last day into an exclusive
    // bound.
    const analytics::TPeriodoFormaPagamento mes{QDate(2025, 3, 1), QDate(2025, 3, 31)};
    // The whole is measured on its own instead of adding up the steps, because the sum of three
    // medians need not be the median of the totals.
    std::vector<double> consulta, tabelas, paginas, total, nua;
    int documentos = 0, itens = 0, folhas = 0;
    for (int rodada = 0; rodada < 3; ++rodada) {
        QElapsedTimer t;
        t.start();
        // The query object and the records are new in each round, so no round adds to the rows of
        // the one before.
        analytics::TConsultaResumoVendasFireDAC q(kDefinicao);
        analytics::TDadosResumoVendas dados;
        analytics::ExecutarConsulta(q, mes, dados);
        consulta.push_back(Ms(t));
        // A second timer measures the single steps while `t` keeps running from the start of the
        // round to the total.
        QElapsedTimer p;
        p.start();
        // The object that makes the tables is a temporary, destroyed at the end of this statement;
        // only the returned report lives on into the preparation.
        const auto relatorio = analytics::TdmRelatoriosResumoVendas().Carregar(dados, mes);
        tabelas.push_back(Ms(p));
        p.restart();
        const auto preparado =
            platform::report::PrepareReport(relatorio->Definicao, relatorio->Dados);
        paginas.push_back(Ms(p));
        total.push_back(Ms(t));
        // The load does not change between rounds, so the counts of the last round stand for all
        // three.
        documentos = int(dados.Vendas.size());
        itens = int(dados.Itens.size());
        folhas = preparado.PageCount();

        // The bare read: the same three statements, every row fetched and dropped.
        t.restart();
        // Created after the timer restarts, so the cost of a new connection is part of the bare
        // read.
        platform::db::Connection c(banco.params);
        platform::db::Query b(c);
        for (const QString& sql :
             {analytics::SQLResumoVendasDocumentos(), analytics::SQLResumoVendasItens(),
              analytics::SQLResumoVendasFinalizadoras()}) {
            // One query object serves the three statements, so the previous result is closed
            // before the SQL is replaced.
            b.Close();
            b.SetSQL(sql);
            b.ParamByName(QStringLiteral("Inicio")).SetAsDate(mes.Inicio);
            // The upper bound is exclusive: 31 March becomes 1 April, and a sale at 23:59 on the
            // last day still counts.
            b.ParamByName(QStringLiteral("FimExclusivo")).SetAsDate(mes.Fim.addDays(1));
            b.Open();
            // Walks to the end because opening a query does not by itself prove that every row was
            // fetched.
            while (!b.Eof())
                b.Next();
        }
        b.Close();
        nua.push_back(Ms(t));
    }
    std::printf(
        "resumo de vendas de um mes (%d documentos, %d itens, %d paginas): %.0f ms (mediana de "
        "3; meta 5000 ms)\n",
        documentos, itens, folhas, Mediana(total));
    std::printf("  consulta %.0f ms, tabelas %.0f ms, paginas %.0f ms\n", Mediana(consulta),
                Mediana(tabelas), Mediana(paginas));
    std::printf("leitura nua das tres instrucoes: %.0f ms (mediana de 3)\n", Mediana(nua));
    return 0;
}
