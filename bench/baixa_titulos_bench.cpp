// Times of the settlement and of the payables list (plain timings, median of five rounds):
//  - 1,000 receivable titles and 1,000 payable titles settled in one request each through the
//    settlement writer (each title re-read with lock and updated, one bank movement, the
//    commit), on the embedded engine and, when the environment names the test server
//    (BO_TEST_FB_*), over TCP; beside the floor of the same run: the 1,000 guarded updates of
//    the titles through one prepared statement and one commit;
//  - the payables list window over 100,000 titles opened until its first batch is shown (the
//    query of VWCONTAP in code order, the calculated columns, the grid), beside the bare query of
//    that batch into a memory table; then the rest loaded on demand until all 100,000 are in the
//    grid (what Ctrl+End, a header click or the export wait for), beside the bare query of every
//    title.
#include "finance/payables/store/titulos_pagar.h"
#include "finance/payables/ui/frm_conta_p_manutencao.h"
#include "finance/settlement/store/baixa_titulos_firedac.h"

#include "bench/medicao_banco.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/db/connection.h"
#include "platform/db/memory_table.h"
#include "platform/db/query.h"
#include "testsupport/banco_teste.h"

#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

using bench::Mediana;
using bench::Ms;

using platform::base::Currency;
using platform::db::Connection;
using platform::db::Query;

constexpr int kTitulos = 1000;
constexpr int kListaPagar = 100000;
constexpr int kRodadas = 5;

using testsupport::RegistrarDefinicao;

void Carregar(const platform::db::ConnectionParams& p) {
    Connection c(p);
    c.ExecSQL(
        "insert into TBBANCO (BAN_IDBANCO, BAN_DESCRICAO, BAN_APELIDO) values (237, "
        "'BANCO BRADESCO', 'BRADESCO')");
    c.ExecSQL(
        "insert into TB_BANCO_CONTA (ID_BANCO_CONTA, ID_BANCO, TIPO, AGENCIA, NUMERO) values "
        "(5, 237, 'C', '0001', '12345-6')");
    c.ExecSQL(
        "insert into TBNATLANCAMENTO (NTL_IDNATLANCAMENTO, NTL_DESCRICAO, NTL_TIPO, "
        "NTL_TIPO_DESPESA) values (30, 'DIVERSOS', 'C', 'R')");
    c.ExecSQL("insert into TBCLIENTE (CLI_IDCLIENTE, CLI_RAZAOSOCIAL) values (1, 'CLIENTE')");
    c.ExecSQL("insert into TBFORNECEDOR (FOR_IDFORNECEDOR, FOR_RAZAOSOCIAL) values (1, 'FORN')");
    c.StartTransaction();
    Query r(c);
    r.SetSQL(
        "insert into TBCONTAR (REC_IDRECEBER, REC_IDCLIENTE, REC_IDNATLANCAMENTO, REC_SITUACAO, "
        "REC_NUMDOCUMENTO, REC_DTEMISSAO, REC_DTVENCIMENTO, REC_VALOR, REC_TPJURO, "
        "REC_TPTAXAJURO, REC_VLRJURO, REC_TPDESCONTO, REC_VLRDESCONTO, REC_VALOR_RESTANTE, "
        "REC_VALOR_AMORTIZADO) values (:ID, 1, 30, 'A', 'DUP', '2027-01-01', '2027-02-01', "
        ":VALOR, 'P', 'D', 0, 'P', 0, 0, 0)");
    r.Prepare();
    Query pg(c);
    pg.SetSQL(
        "insert into TBCONTAP (PAG_IDPAGAR, PAG_IDFORNECEDOR, PAG_IDNATLANCAMENTO, PAG_SITUACAO, "
        "PAG_NUMDOCUMENTO, PAG_DTEMISSAO, PAG_DTVENCIMENTO, PAG_VALOR, PAG_TPJURO, "
        "PAG_TPTAXAJURO, PAG_VLRJURO, PAG_TPDESCONTO, PAG_VLRDESCONTO, PAG_DTCADASTRO) values "
        "(:ID, 1, 30, 'A', 'NF', '2027-01-01', '2027-02-01', :VALOR, 'P', 'D', 1, 'P', 0, "
        "current_timestamp)");
    pg.Prepare();
    for (int i = 1; i <= kTitulos; ++i) {
        const QVariant valor = QVariant::fromValue(Currency::FromInt(10 + i % 90));
        r.ParamByName("ID").SetValue(i);
        r.ParamByName("VALOR").SetValue(valor);
        r.ExecSQL();
        pg.ParamByName("ID").SetValue(i);
        pg.ParamByName("VALOR").SetValue(valor);
        pg.ExecSQL();
    }
    c.Commit();
}

// Every title open again and the movements gone, outside the timing.
void Reabrir(const platform::db::ConnectionParams& p) {
    Connection c(p);
    c.ExecSQL("update TBCONTAR set REC_SITUACAO = 'A' where REC_IDRECEBER <= 1000");
    c.ExecSQL("update TBCONTAP set PAG_SITUACAO = 'A' where PAG_IDPAGAR <= 1000");
    c.ExecSQL("delete from TB_BANCO_MOVIMENTO");
}

finance::TBaixaTitulos Pedido(bool pagar) {
    finance::TBaixaTitulos b;
    b.Pagar = pagar;
    b.Receber = !pagar;
    for (int i = 1; i <= kTitulos; ++i)
        b.Titulos.append(i);
    b.Cliente = pagar ? 0 : 1;
    b.Natureza = 30;
    b.ContaBanco = 5;
    b.ContaObrigatoria = true;
    b.Usuario = 1;
    b.NomeUsuario = QStringLiteral("BENCH");
    b.Historico = QStringLiteral("BAIXA EM LOTE");
    b.DataPagamento = QDateTime(QDate(2027, 2, 3), QTime(0, 0));
    return b;
}

void MedirBaixas(const QString& rotulo, const platform::db::ConnectionParams& p,
                 const QString& definicao) {
    RegistrarDefinicao(definicao, p);
    Carregar(p);
    std::vector<double> receber, pagar, base;
    for (int r = 0; r < kRodadas; ++r) {
        Reabrir(p);
        {
            QElapsedTimer t;
            t.start();
            finance::TRepositorioBaixaTitulosFireDAC(definicao).Liquidar(Pedido(false));
            receber.push_back(Ms(t));
        }
        {
            QElapsedTimer t;
            t.start();
            finance::TRepositorioBaixaTitulosFireDAC(definicao).Liquidar(Pedido(true));
            pagar.push_back(Ms(t));
        }
        Reabrir(p);
        QElapsedTimer t;
        t.start();
        Connection c(p);
        c.StartTransaction();
        Query q(c);
        q.SetSQL(
            "update TBCONTAR set REC_SITUACAO = 'L', REC_DTQUITACAO = current_timestamp where "
            "REC_IDRECEBER = :ID and REC_SITUACAO = 'A'");
        q.Prepare();
        for (int i = 1; i <= kTitulos; ++i) {
            q.ParamByName("ID").SetValue(i);
            q.ExecSQL();
        }
        c.Commit();
        base.push_back(Ms(t));
    }
    std::printf("%-9s 1,000 receivables settled in one request: %8.1f ms (goal < 2000)\n",
                qPrintable(rotulo), Mediana(receber));
    std::printf("%-9s 1,000 payables settled in one request:    %8.1f ms (goal < 2000)\n",
                qPrintable(rotulo), Mediana(pagar));
    std::printf("%-9s floor: 1,000 guarded updates, one commit: %8.1f ms\n", qPrintable(rotulo),
                Mediana(base));
}

int MedirLista() {
    bench::BancoNovo banco(QStringLiteral("pagar.fdb"), framework::kDefinicaoConexao);
    const platform::db::ConnectionParams& params = banco.params;
    {
        Connection c(params);
        c.ExecSQL(
            "insert into TBNATLANCAMENTO (NTL_IDNATLANCAMENTO, NTL_DESCRICAO, NTL_TIPO, "
            "NTL_TIPO_DESPESA) values (30, 'MERCADORIAS', 'D', 'V')");
        for (int f = 1; f <= 50; ++f)
            c.ExecSQL(
                "insert into TBFORNECEDOR (FOR_IDFORNECEDOR, FOR_RAZAOSOCIAL, FOR_CNPJCPF) values "
                "(?, ?, '11222333000181')",
                {f, QStringLiteral("FORNECEDOR %1 LTDA").arg(f)});
        // Registered within the last 30 days, so that the default period shows them all; a
        // tenth of them settled, the rest open with a percent interest. One statement writes
        // them all (codes 1 to 100,000).
        c.ExecSQL(
            "insert into TBCONTAP (PAG_IDPAGAR, PAG_IDFORNECEDOR, PAG_IDNATLANCAMENTO, "
            "PAG_SITUACAO, PAG_NUMDOCUMENTO, PAG_DTEMISSAO, PAG_DTVENCIMENTO, PAG_VALOR, "
            "PAG_TPJURO, PAG_TPTAXAJURO, PAG_VLRJURO, PAG_TPDESCONTO, PAG_VLRDESCONTO, "
            "PAG_DTCADASTRO, PAG_PARCNUMERO, PAG_PARCQUANTIDADE, PAG_HISTORICO) "
            "with recursive N (I) as (select 0 from RDB$DATABASE union all select I + 1 from N "
            "where I < 99), T (I) as (select 1 + A.I * 1000 + B.I * 10 + C.I from N A cross "
            "join N B cross join N C where C.I < 10) "
            "select I, 1 + mod(I, 50), 30, iif(mod(I, 10) = 0, 'L', 'A'), 'NF-' || I, "
            "current_date - mod(I, 29), current_date + mod(I, 60) - 30, 10 + mod(I, 900), 'P', "
            "'M', 2, 'V', 0, cast(current_date - mod(I, 29) as timestamp) + 0.375, 1, 1, "
            "'COMPRA' from T");
    }
    // Floors: the bare query of the first batch and of every title into a memory table.
    std::vector<double> baseLote, base, baseOrdenada, abertura, lista, completa;
    for (int r = 0; r < kRodadas; ++r) {
        QElapsedTimer t;
        t.start();
        platform::db::MemoryTable m;
        qint64 marco = 0;
        finance::CarregarLoteTitulosPagar(m, {}, {}, finance::kLoteListaPagar, marco);
        baseLote.push_back(Ms(t));
        t.restart();
        platform::db::MemoryTable todas;
        finance::CarregarTitulosPagar(todas);
        base.push_back(Ms(t));
        t.restart();
        platform::db::MemoryTable ordenadas;
        marco = 0;
        finance::CarregarLoteTitulosPagar(ordenadas, {}, {}, 0, marco);
        baseOrdenada.push_back(Ms(t));
    }
    std::unique_ptr<finance::TfrmContaPManutencao> janela;
    for (int r = 0; r < kRodadas; ++r) {
        janela.reset();
        QElapsedTimer t;
        t.start();
        janela.reset(framework::TfrmBasicaManutencao::AbrirJanela<finance::TfrmContaPManutencao>(
            nullptr, framework::TPermissoesCadastroSimples::Todas(), true));
        abertura.push_back(Ms(t));
        janela->setAttribute(Qt::WA_DeleteOnClose, false);
        janela->resize(1366, 768);
        janela->show();
        QCoreApplication::processEvents();
        lista.push_back(Ms(t));
        if (janela->Lista.RecordCount() != finance::kLoteListaPagar || janela->RecorteCompleto()) {
            std::fprintf(stderr, "the first batch holds %d rows\n", janela->Lista.RecordCount());
            return 1;
        }
        // What Ctrl+End, a header click or the export wait for: every title in the grid.
        t.restart();
        janela->CarregarRecorteCompleto();
        QCoreApplication::processEvents();
        completa.push_back(Ms(t));
        if (janela->Lista.RecordCount() != kListaPagar) {
            std::fprintf(stderr, "the list holds %d rows\n", janela->Lista.RecordCount());
            return 1;
        }
    }
    std::printf(
        "payables list of 100,000 titles, first batch of %d shown: %8.1f ms (goal < 1000)\n",
        finance::kLoteListaPagar, Mediana(lista));
    std::printf("  of which the window built and its lists and first batch read: %8.1f ms\n",
                Mediana(abertura));
    std::printf("floor: the bare first-batch VWCONTAP query into a table:  %8.1f ms\n",
                Mediana(baseLote));
    std::printf("the rest loaded on demand, all 100,000 in the grid:       %8.1f ms\n",
                Mediana(completa));
    std::printf("floor: the bare VWCONTAP query of every title into a table: %6.1f ms\n",
                Mediana(base));
    std::printf("floor: the same in code order:                             %8.1f ms\n",
                Mediana(baseOrdenada));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    std::setvbuf(stdout, nullptr, _IONBF, 0);  // every figure out at once
    QApplication app(argc, argv);
    // "lista": only the payables list.
    if (argc > 1 && QByteArray(argv[1]) == "lista")
        return MedirLista();
    {
        const bench::BancoNovo banco(QStringLiteral("baixa.fdb"));
        MedirBaixas(QStringLiteral("embedded"), banco.params,
                    QStringLiteral("BaixaBenchEmbarcado"));
    }
    if (testsupport::BancoTeste::ServidorDisponivel()) {
        try {
            testsupport::BancoTeste servidor(testsupport::BancoTeste::Modo::Servidor);
            MedirBaixas(QStringLiteral("TCP"), servidor.Params(), QStringLiteral("BaixaBenchTCP"));
        } catch (const std::exception& e) {
            std::printf("TCP: not measured (%s)\n", e.what());
        }
    } else {
        std::printf("TCP: no test server in the environment (BO_TEST_FB_*), not measured\n");
    }
    return MedirLista();
}
